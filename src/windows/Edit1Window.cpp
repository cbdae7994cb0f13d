/*
 * Builds the editor window from the control table, one widget per entry. Button clicks, list
 * selections and label clicks go to the editor logic's handler for that control. The constructor
 * creates every control and then sets their stacking and tab order; open runs the logic's load
 * step and reports whether the window is still usable. The window keeps a map from each control to
 * its widget, reached through control(). eventFilter uses a remembered double-click target so a
 * label's handler does not run twice for one double-click.
 */
#include "Edit1Window.h"

#include "ControlPalette.h"
#include "DesignValues.h"
#include "EditorControls.h"
#include "ElidedLabel.h"
#include "Pictures.h"
#include "Texts.h"
#include "WindowLook.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <utility>

namespace {

using editor::Control;
using editorcontrols::ControlData;
using editorcontrols::Kind;

constexpr QSize ClientSize(437, 443);
constexpr QColor BackColour(255, 192, 128);

QFont controlFont(const ControlData& data)
{
    // The size follows the standard font and only the Bold face changes the weight. Letter spacing
    // is set only when the table asks for something other than 100 percent.
    QFont font = look::sansSerif(look::standardFont().pointSizeF(), data.face == editorcontrols::Face::Bold);
    if (data.letterSpacingPercent != 100)
        font.setLetterSpacing(QFont::PercentageSpacing, data.letterSpacingPercent);
    return font;
}

QRect pixels(const QRect& twips)
{
    // The table keeps geometry in twips; look::fromTwips turns it into pixels.
    return look::fromTwips(twips.x(), twips.y(), twips.width(), twips.height());
}

QLabel* makeLabel(QWidget* window, const ControlData& data, const QString& caption)
{
    const look::LabelLook labelLook{editor::controlName(data.control),
                                    caption,
                                    pixels(data.twips),
                                    controlFont(data),
                                    data.textColour.value_or(controlpalette::windowText()),
                                    data.backColour,
                                    data.border == editorcontrols::Border::Single,
                                    data.align == editorcontrols::Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft};
    // Any overflow other than Wrap gets an ElidedLabel placed with the same look.
    if (data.overflow == editorcontrols::Overflow::Wrap)
        return look::addLabel(window, labelLook);
    auto* line = new ElidedLabel(window);
    look::placeLabel(line, labelLook);
    // It takes the mouse so that its tooltip, the whole caption, can show.
    line->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    line->setCaption(caption);
    return line;
}

// A list box or the text box: its ground colour and its text colour.
void colourEntryField(QWidget* field, const ControlData& data)
{
    // Dereferences backColour, so table rows for lists and the text box must give one; the text
    // colour falls back to window text.
    controlpalette::setColour(field, QPalette::Base, *data.backColour);
    controlpalette::setColour(field, QPalette::Text, data.textColour.value_or(controlpalette::windowText()));
}

}  // namespace

// operations_ is given the window and logic_ is given operations_, both before any control is
// added.
Edit1Window::Edit1Window()
    : background_(pictures::editorBackground()),
      operations_(*this),
      logic_(operations_)
{
    setWindowTitle(texts::ProgramTitle);
    setWindowIcon(pictures::programIcon());
    resize(ClientSize);
    for (const ControlData& data : editorcontrols::editorControls())
        addControl(data);
    // Stacking and tab order read the finished controls_ map, so they run only after every control
    // has been added.
    stackControls();
    setTabOrderFromTable();
    control(Control::cmdExit2)->setFocus();
}

bool Edit1Window::open()
{
    logic_.Form_Load();
    // Form_Load can end the logic, and then open returns false.
    return !logic_.ended();
}

QWidget* Edit1Window::control(Control control) const
{
    // at() throws for a control that the table did not create.
    return controls_.at(control);
}

void Edit1Window::addControl(const ControlData& data)
{
    const Control control = data.control;
    const editor::DesignValue& design = editor::designValue(control);
    QWidget* widget = nullptr;
    switch (data.kind) {
    case Kind::Label: {
        QLabel* label = makeLabel(this, data, design.caption.value_or(QString()));
        // Only labels with a handler take the mouse and get the event filter; all other labels
        // stay transparent to clicks.
        if (editor::Edit1::clickHandler(control)) {
            label->setAttribute(Qt::WA_TransparentForMouseEvents, false);
            label->installEventFilter(this);
        }
        widget = label;
        break;
    }
    case Kind::Button: {
        auto* button = new QPushButton(design.caption.value_or(QString()), this);
        // Enter presses the button that has the focus, as Space does.
        button->setAutoDefault(true);
        connect(button, &QPushButton::clicked, this, [this, control] { runClickHandler(control); });
        widget = button;
        break;
    }
    case Kind::ListBox: {
        auto* list = new QListWidget(this);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        colourEntryField(list, data);
        // The handler runs only when an item is selected, so clearing the selection does not call
        // it.
        connect(list, &QListWidget::itemSelectionChanged, this, [this, list, control] {
            if (!list->selectedItems().isEmpty())
                runClickHandler(control);
        });
        widget = list;
        break;
    }
    case Kind::TextBox:
        widget = new QLineEdit(this);
        colourEntryField(widget, data);
        break;
    case Kind::Shape:
        widget = new QWidget(this);
        widget->setAutoFillBackground(true);
        // A shape fills its own background with the table's colour, which must be present.
        controlpalette::setColour(widget, QPalette::Window, *data.backColour);
        break;
    }
    // Every widget kind takes its name, pixel geometry, font and enabled state from the same table
    // row and design value.
    widget->setObjectName(QString::fromLatin1(editor::controlName(control)));
    widget->setGeometry(pixels(data.twips));
    widget->setFont(controlFont(data));
    widget->setEnabled(design.enabled);
    controls_.emplace(control, widget);
}

// Shapes lie behind everything; buttons, lists and the text box above every label.
void Edit1Window::stackControls()
{
    for (const ControlData& data : editorcontrols::editorControls()) {
        // lower() and raise() move each control to the bottom or top in table order, so later
        // shapes end below earlier ones and later controls above earlier ones. Labels keep their
        // creation order in between.
        if (data.kind == Kind::Shape)
            control(data.control)->lower();
        else if (data.kind != Kind::Label)
            control(data.control)->raise();
    }
}

void Edit1Window::setTabOrderFromTable()
{
    std::vector<const ControlData*> focusable;
    for (const ControlData& data : editorcontrols::editorControls()) {
        if (data.kind == Kind::Button || data.kind == Kind::ListBox || data.kind == Kind::TextBox)
            focusable.push_back(&data);
    }
    // Only buttons, lists and the text box join the chain, ordered by tabIndex.
    std::sort(focusable.begin(), focusable.end(),
              [](const ControlData* a, const ControlData* b) { return a->tabIndex < b->tabIndex; });
    // Each neighbouring pair is linked, so n controls make n - 1 links.
    for (std::size_t i = 1; i < focusable.size(); ++i)
        setTabOrder(control(focusable[i - 1]->control), control(focusable[i]->control));
}

void Edit1Window::runClickHandler(Control control)
{
    // A control with no handler does nothing; otherwise the member function runs on logic_.
    if (const editor::Edit1::Handler handler = editor::Edit1::clickHandler(control))
        (logic_.*handler)();
}

// Only labels that have a click handler are watched. A click is a left press and release on the label;
// a double-click is one click, so the release of its second press is not another.
bool Edit1Window::eventFilter(QObject* watched, QEvent* event)
{
    // The second press of a double-click arrives as this event, and its label is remembered so
    // that the following release is skipped.
    if (event->type() == QEvent::MouseButtonDblClick)
        doubleClicked_ = watched;
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* release = static_cast<QMouseEvent*>(event);
        const auto* label = static_cast<QWidget*>(watched);
        // Clears the remembered label on every release, so only the release right after the
        // double-click is skipped.
        const bool endsDoubleClick = std::exchange(doubleClicked_, nullptr) == watched;
        // A release outside the label or with another button runs nothing.
        if (!endsDoubleClick && release->button() == Qt::LeftButton
            && label->rect().contains(release->position().toPoint())) {
            // Finds which control owns the label by searching the map's values.
            const auto clicked = std::find_if(controls_.begin(), controls_.end(),
                                              [label](const auto& entry) { return entry.second == label; });
            runClickHandler(clicked->first);
        }
    }
    // The event is always passed on and never consumed here.
    return QWidget::eventFilter(watched, event);
}

void Edit1Window::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    // Fills with BackColour first, so any area the picture does not cover still gets the window
    // colour.
    painter.fillRect(rect(), BackColour);
    painter.drawPixmap(0, 0, background_);
}

void Edit1Window::closeEvent(QCloseEvent* event)
{
    // Form_Close is skipped when the logic has already ended; the close is accepted either way.
    if (!logic_.ended())
        logic_.Form_Close();
    event->accept();
}
