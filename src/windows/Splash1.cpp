/*
 * The start-up splash. The constructor builds the captions, the logo and a countdown label showing
 * 5, then starts a one-second timer. Form_Load centres the window's outer frame on its screen and
 * sets the count to 5. Each tick lowers the count and shows it; once the count drops below zero,
 * the tick stops the timer and calls openEditor_, and hides the splash only when that call returns
 * true. Closing the splash while the timer runs quits the application instead.
 */
#include "Splash1.h"

#include "Pictures.h"
#include "Texts.h"
#include "WindowFrame.h"
#include "WindowLook.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

#include <array>

namespace {

// The client area in pixels, without the frame.
constexpr QSize ClientSize(357, 253);
constexpr QColor BackColour(128, 64, 0);
constexpr QColor Yellow(255, 255, 0);
constexpr QColor White(255, 255, 255);
constexpr int StartCount = 5;
constexpr int TickMilliseconds = 1000;

look::LabelLook countdownLook()
{
    // The caption starts empty; the constructor writes the starting count into it.
    return {
        "Label4", "",           look::fromTwips(4800, 3120, 375, 495), look::sansSerif(13.5, true), White, std::nullopt,
        false,    Qt::AlignLeft};
}

std::array<look::LabelLook, 4> captionLooks()
{
    return {{
        {"Author1", texts::splash::Author1, look::fromTwips(240, 120, 4935, 255), look::sansSerif(12, true), Yellow,
         std::nullopt, false, Qt::AlignHCenter},
        {"Label2", texts::splash::Label2, look::fromTwips(2040, 480, 1335, 255), look::standardFont(), White,
         std::nullopt, false, Qt::AlignHCenter},
        {"Label3", texts::splash::Label3, look::fromTwips(2520, 2640, 495, 255), look::sansSerif(9.75, true), White,
         std::nullopt, false, Qt::AlignHCenter},
        {"Label1", texts::splash::Label1, look::fromTwips(1080, 3000, 3255, 495), look::comic(15.75),
         QColor(255, 255, 128), QColor(192, 64, 0), true, Qt::AlignHCenter},
    }};
}

// The logo at its natural size inside a sunken two-pixel border.
void addLogo(QWidget* splash)
{
    auto* image = new QLabel(splash);
    image->setObjectName(QStringLiteral("Image1"));
    image->setGeometry(look::fromTwips(480, 840, 4455, 1695));
    image->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    image->setLineWidth(2);
    image->setAlignment(Qt::AlignCenter);
    image->setPixmap(pictures::logo());
    image->setFocusPolicy(Qt::NoFocus);
    // Clicks on the logo reach the splash beneath it.
    image->setAttribute(Qt::WA_TransparentForMouseEvents);
}

}  // namespace

Splash1::Splash1(std::function<bool()> openEditor)
    : openEditor_(std::move(openEditor)),
      Label4_(look::addLabel(this, countdownLook()))
{
    setWindowTitle(texts::ProgramTitle);
    setWindowIcon(pictures::programIcon());
    setFont(look::standardFont());
    resize(ClientSize);
    for (const look::LabelLook& caption : captionLooks())
        look::addLabel(this, caption);
    addLogo(this);
    Label4_->setText(QString::number(StartCount));

    connect(&Timer1_, &QTimer::timeout, this, &Splash1::Timer1_Timer);
    // The count only starts from 5 once Form_Load has run. Until then it is 0, so a tick before
    // Form_Load takes it to -1 and opens the editor at once.
    Timer1_.start(TickMilliseconds);
}

void Splash1::Form_Load()
{
    // Uses the whole screen rather than its available area. For example, a 1920 x 1080 screen and
    // a 365 x 280 outer frame give a top-left corner of 777, 400.
    const QRect screenArea = screen()->geometry();
    const QSize outer = windowframe::outerSize(*this);
    move(screenArea.left() + (screenArea.width() - outer.width()) / 2,
         screenArea.top() + (screenArea.height() - outer.height()) / 2);
    SplashCount_ = StartCount;
}

void Splash1::Timer1_Timer()
{
    // From 5 the ticks show 4, 3, 2, 1, 0 and then -1; the sixth tick, at -1, opens the editor.
    --SplashCount_;
    Label4_->setText(QString::number(SplashCount_));
    if (SplashCount_ < 0) {
        Timer1_.stop();
        // The editor's opening step runs inside this call; when it ended the program, leave the splash be.
        if (openEditor_())
            hide();
    }
}

void Splash1::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    // The fill shows only where the picture does not cover the window.
    painter.fillRect(rect(), BackColour);
    painter.drawPixmap(0, 0, pictures::splashBackground());
}

void Splash1::closeEvent(QCloseEvent* event)
{
    // Closed while counting: the editor must never open, and nothing else is left to run.
    if (Timer1_.isActive()) {
        // With the timer stopped, no later tick can call openEditor_.
        Timer1_.stop();
        QCoreApplication::quit();
    }
    // Accepted in both cases; after the countdown the splash is either hidden already or was left
    // open on purpose.
    event->accept();
}
