#include "Help1.h"

#include "Pictures.h"
#include "Texts.h"
#include "WindowLook.h"

#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <array>

namespace {

constexpr QSize ClientSize(425, 332);
constexpr QColor Heading(255, 255, 192);
constexpr QColor Paragraph(255, 224, 192);
constexpr QColor Navy(0, 0, 128);

// The one help window; null until the first Help and again once its close box has destroyed it.
QPointer<Help1> openWindow;

// The substitute face runs wider than the original, and the banner's sentence must keep to its two lines.
QFont bannerFont()
{
    QFont font = look::standardFont();
    font.setStretch(94);
    return font;
}

std::array<look::LabelLook, 7> labelLooks()
{
    const QFont bold = look::sansSerif(8.25, true);
    const QFont standard = look::standardFont();
    return {{
        {"Label3", texts::help::Label3, look::fromTwips(120, 120, 6135, 495), bannerFont(), Heading, QColor(192, 0, 0),
         true, Qt::AlignHCenter},
        {"Label1", texts::help::Label1, look::fromTwips(2280, 720, 1695, 255), bold, Heading, std::nullopt, false,
         Qt::AlignHCenter},
        {"Label6", texts::help::Label6, look::fromTwips(360, 960, 5655, 495), standard, Paragraph, Navy, true,
         Qt::AlignLeft},
        {"Label5", texts::help::Label5, look::fromTwips(2640, 1560, 1215, 255), bold, Heading, std::nullopt, false,
         Qt::AlignHCenter},
        {"Label2", texts::help::Label2, look::fromTwips(120, 1800, 6135, 1215), standard, Paragraph, Navy, true,
         Qt::AlignLeft},
        {"Label7", texts::help::Label7, look::fromTwips(2640, 3240, 1215, 255), bold, Heading, std::nullopt, false,
         Qt::AlignHCenter},
        {"Label4", texts::help::Label4, look::fromTwips(120, 3480, 6135, 975), standard, Paragraph, Navy, true,
         Qt::AlignLeft},
    }};
}

// Right of the editor when the help fits there on the screen, else left of it; tops aligned.
QPoint placeBeside(const QWidget& editor, QSize helpSize)
{
    const QRect editorFrame = editor.frameGeometry();
    const QSize frameExtra = editorFrame.size() - editor.geometry().size();
    const int helpWidth = helpSize.width() + frameExtra.width();
    const QRect screenArea = editor.screen()->availableGeometry();
    const int right = editorFrame.left() + editorFrame.width();
    const int left = right + helpWidth <= screenArea.left() + screenArea.width()
        ? right
        : std::max(screenArea.left(), editorFrame.left() - helpWidth);
    return {left, editorFrame.top()};
}

}  // namespace

Help1::Help1()
{
    setWindowTitle(texts::help::Title);
    setWindowIcon(pictures::programIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(look::standardFont());
    resize(ClientSize);
    for (const look::LabelLook& label : labelLooks())
        look::addLabel(this, label);

    auto* Command1 = new QPushButton(texts::help::Command1, this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(look::fromTwips(2640, 4560, 1215, 375));
    Command1->setFont(look::standardFont());
    // Enter presses it when it has the focus, as Space does, like the editor's buttons.
    Command1->setAutoDefault(true);
    connect(Command1, &QPushButton::clicked, this, &Help1::Command1_Click);
    Command1->setFocus();
}

Help1* Help1::showBeside(const QWidget* editorWindow)
{
    if (!openWindow)
        openWindow = new Help1;
    if (!openWindow->isVisible())
        openWindow->move(placeBeside(*editorWindow, openWindow->size()));
    openWindow->show();
    openWindow->raise();
    openWindow->activateWindow();
    return openWindow;
}

void Help1::Command1_Click()
{
    hide();
}

void Help1::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    painter.drawPixmap(0, 0, pictures::editorBackground());
}
