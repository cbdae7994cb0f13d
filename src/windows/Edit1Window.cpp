#include "Edit1Window.h"

#include "DesignValues.h"
#include "EditorControls.h"
#include "ElidedLabel.h"
#include "Help1.h"
#include "NameOnlyIconProvider.h"
#include "OpenDialogFilter.h"
#include "Pictures.h"
#include "Texts.h"
#include "WindowFrame.h"
#include "WindowLook.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFontDatabase>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>

#include <algorithm>
#include <utility>

namespace {

using editor::Control;
using editorcontrols::ControlData;
using editorcontrols::Kind;

constexpr QSize ClientSize(437, 443);
constexpr QColor BackColour(255, 192, 128);
constexpr QColor PendingRed(255, 0, 0);

QColor windowText()
{
    return QApplication::palette().color(QPalette::WindowText);
}

QFont controlFont(const ControlData& data)
{
    QFont font = look::sansSerif(look::standardFont().pointSizeF(), data.face == editorcontrols::Face::Bold);
    if (data.letterSpacingPercent != 100) font.setLetterSpacing(QFont::PercentageSpacing, data.letterSpacingPercent);
    return font;
}

QRect pixels(const QRect& twips)
{
    return look::fromTwips(twips.x(), twips.y(), twips.width(), twips.height());
}

void setPaletteColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

QLabel* makeLabel(QWidget* window, const ControlData& data, const QString& caption)
{
    const look::LabelLook labelLook{editor::controlName(data.control), caption, pixels(data.twips), controlFont(data),
                                    data.textColour.value_or(windowText()), data.backColour,
                                    data.border == editorcontrols::Border::Single,
                                    data.align == editorcontrols::Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft};
    if (data.overflow == editorcontrols::Overflow::Wrap) return look::addLabel(window, labelLook);
    auto* line = new ElidedLabel(window);
    look::placeLabel(line, labelLook);
    // It takes the mouse so that its tooltip, the whole caption, can show.
    line->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    line->setCaption(caption);
    return line;
}

// Wide enough that a window manager shows the whole title: its text in the desktop's general font
// (the program sets its own), bold as title bars draw it, beside the window icon and three frame
// buttons, each about as wide as the bar is tall.
int titleBarWidth(const QString& title)
{
    QFont titleFont = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    constexpr int FrameItems = 4;
    return metrics.horizontalAdvance(title) + FrameItems * 2 * metrics.height();
}

// A list box or the text box: its ground colour and its text colour.
void colourEntryField(QWidget* field, const ControlData& data)
{
    setPaletteColour(field, QPalette::Base, *data.backColour);
    setPaletteColour(field, QPalette::Text, data.textColour.value_or(windowText()));
}

}  // namespace

Edit1Window::Edit1Window()
    : logic_(*this)
    , background_(pictures::editorBackground())
{
    setWindowTitle(texts::ProgramTitle);
    setWindowIcon(pictures::programIcon());
    resize(ClientSize);
    for (const ControlData& data : editorcontrols::editorControls()) addControl(data);
    stackControls();
    setTabOrderFromTable();
    control(Control::cmdExit2)->setFocus();
}

bool Edit1Window::open()
{
    logic_.Form_Load();
    return !logic_.ended();
}

QWidget* Edit1Window::control(Control control) const
{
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
        connect(list, &QListWidget::itemSelectionChanged, this, [this, control] {
            if (selectedIndex(control) >= 0) runClickHandler(control);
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
        setPaletteColour(widget, QPalette::Window, *data.backColour);
        break;
    }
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
    std::sort(focusable.begin(), focusable.end(),
              [](const ControlData* a, const ControlData* b) { return a->tabIndex < b->tabIndex; });
    for (std::size_t i = 1; i < focusable.size(); ++i)
        setTabOrder(control(focusable[i - 1]->control), control(focusable[i]->control));
}

void Edit1Window::runClickHandler(Control control)
{
    if (const editor::Edit1::Handler handler = editor::Edit1::clickHandler(control)) (logic_.*handler)();
}

// Only labels that have a click handler are watched. A click is a left press and release on the label;
// a double-click is one click, so the release of its second press is not another.
bool Edit1Window::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) doubleClicked_ = watched;
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* release = static_cast<QMouseEvent*>(event);
        const auto* label = static_cast<QWidget*>(watched);
        const bool endsDoubleClick = std::exchange(doubleClicked_, nullptr) == watched;
        if (!endsDoubleClick && release->button() == Qt::LeftButton
            && label->rect().contains(release->position().toPoint())) {
            const auto clicked = std::find_if(controls_.begin(), controls_.end(),
                                              [label](const auto& entry) { return entry.second == label; });
            runClickHandler(clicked->first);
        }
    }
    return QWidget::eventFilter(watched, event);
}

template <typename Widget>
Widget* Edit1Window::widget(Control control) const
{
    auto* typed = qobject_cast<Widget*>(controls_.at(control));
    Q_ASSERT(typed);
    return typed;
}

QString Edit1Window::caption(Control control) const
{
    const QWidget* shown = controls_.at(control);
    if (const auto* line = qobject_cast<const ElidedLabel*>(shown)) return line->caption();
    if (const auto* label = qobject_cast<const QLabel*>(shown)) return label->text();
    if (const auto* button = qobject_cast<const QPushButton*>(shown)) return button->text();
    return {};
}

void Edit1Window::setCaption(Control control, const QString& caption)
{
    QWidget* shown = controls_.at(control);
    if (auto* line = qobject_cast<ElidedLabel*>(shown))
        line->setCaption(caption);
    else if (auto* label = qobject_cast<QLabel*>(shown))
        label->setText(caption);
    else if (auto* button = qobject_cast<QPushButton*>(shown))
        button->setText(caption);
}

void Edit1Window::setTextColour(Control control, editor::TextColour colour)
{
    QWidget* shown = controls_.at(control);
    setPaletteColour(shown, shown->foregroundRole(),
                     colour == editor::TextColour::PendingRed ? PendingRed : windowText());
}

void Edit1Window::setEnabled(Control control, bool enabled)
{
    controls_.at(control)->setEnabled(enabled);
}

void Edit1Window::clearList(Control list)
{
    QListWidget* items = widget<QListWidget>(list);
    const QSignalBlocker quiet(items);
    items->clear();
}

void Edit1Window::addListItem(Control list, const QString& item)
{
    QListWidget* items = widget<QListWidget>(list);
    const QSignalBlocker quiet(items);
    items->addItem(item);
}

int Edit1Window::selectedIndex(Control list) const
{
    const QListWidget* items = widget<QListWidget>(list);
    const QList<QListWidgetItem*> selected = items->selectedItems();
    return selected.isEmpty() ? -1 : items->row(selected.first());
}

QString Edit1Window::selectedItemText(Control list) const
{
    const QList<QListWidgetItem*> selected = widget<QListWidget>(list)->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

QString Edit1Window::itemText(Control list, int position) const
{
    const QListWidgetItem* item = widget<QListWidget>(list)->item(position);
    return item ? item->text() : QString();
}

QString Edit1Window::text(Control textBox) const
{
    return widget<QLineEdit>(textBox)->text();
}

void Edit1Window::showWindow()
{
    show();
}

void Edit1Window::repaintNow()
{
    // Lets the window reach the screen before the caller blocks in a dialog.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    repaint();
}

QSize Edit1Window::screenSize() const
{
    return QGuiApplication::primaryScreen()->geometry().size();
}

QSize Edit1Window::outerSize() const
{
    return windowframe::outerSize(*this);
}

void Edit1Window::moveTo(QPoint topLeft)
{
    move(topLeft);
}

void Edit1Window::setBusyPointer(bool busy)
{
    if (busy)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

void Edit1Window::messageBox(const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, this);
    box.exec();
    activateWindow();
}

QString Edit1Window::inputBox(const QString& prompt, const QString& title)
{
    QInputDialog box(this);
    box.setWindowTitle(title);
    box.setLabelText(prompt);
    // Sized before it shows; its layout would undo a minimum width.
    const QSize natural = box.sizeHint();
    box.resize(std::max(natural.width(), titleBarWidth(title)), natural.height());
    const QString typed = box.exec() == QDialog::Accepted ? box.textValue() : QString();
    activateWindow();
    return typed;
}

// Qt's own dialog, not the desktop's: its name filters match any letter case, so SAVE1.GAM
// and save1.gam both show, where the GTK dialog would hide the lower-case names.
QString Edit1Window::openDialog(const QString& filter, int filterIndex)
{
    const QStringList filters = qtNameFilters(filter);
    QFileDialog dialog(this);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    NameOnlyIconProvider icons;
    dialog.setIconProvider(&icons);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.value(filterIndex - 1));
    const QString chosen = dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    activateWindow();
    return chosen;
}

void Edit1Window::beep()
{
    QApplication::beep();
}

// Ends the event loop and closes every window, also when called inside a handler that has
// not yet returned to the loop (the opening step runs inside the splash's timer tick).
void Edit1Window::endProgram()
{
    ending_ = true;
    QCoreApplication::exit(0);
    QApplication::closeAllWindows();
}

void Edit1Window::showHelp()
{
    Help1::showBeside(this);
}

void Edit1Window::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), BackColour);
    painter.drawPixmap(0, 0, background_);
}

void Edit1Window::closeEvent(QCloseEvent* event)
{
    if (!ending_) logic_.Form_Close();
    event->accept();
}
