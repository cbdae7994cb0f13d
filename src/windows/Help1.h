#pragma once

#include <QWidget>

class QPushButton;

// The instructions window: modeless, without an owner, created on first use.
class Help1 : public QWidget {
    Q_OBJECT
public:
    Help1();

    // Shows the one help window beside editorWindow, creating it when it does not exist
    // (never yet, or closed by its close box since).
    static Help1* showBeside(const QWidget* editorWindow);

    void Command1_Click();

protected:
    void paintEvent(QPaintEvent* event) override;
};
