#pragma once

#include <QTimer>
#include <QWidget>

#include <functional>

class QLabel;

// The start-up splash: counts down from 5 once a second, then opens the editor.
class Splash1 : public QWidget {
    Q_OBJECT
public:
    // openEditor shows the editor and runs its opening step; it returns false when that
    // step ended the program (no game chosen), so the splash is left as it is.
    explicit Splash1(std::function<bool()> openEditor);

    void Form_Load();
    void Timer1_Timer();

    [[nodiscard]] int SplashCount() const { return SplashCount_; }
    [[nodiscard]] QTimer& Timer1() { return Timer1_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    std::function<bool()> openEditor_;
    QTimer Timer1_;
    QLabel* const Label4_;
    int SplashCount_ = 0;
};
