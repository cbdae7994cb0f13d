#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

// Answers the program's modal dialogs in turn, each once, as it shows; a dialog that shows
// again after a box of its own gets the next answer.
class DialogAnswers : public QObject {
public:
    using Answer = std::function<void(QWidget* dialog)>;

    explicit DialogAnswers(std::vector<Answer> answers)
        : answers_(std::move(answers))
    {
        connect(&poll_, &QTimer::timeout, this, [this] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog || dialog == answered_ || given >= answers_.size())
                return;
            answered_ = dialog;
            // Queued, so that a box the answer opens finds this poll free to answer it.
            QMetaObject::invokeMethod(
                this, [answer = answers_.at(given++), dialog] { answer(dialog); }, Qt::QueuedConnection);
        });
        poll_.start(0);
    }

    std::size_t given = 0;

private:
    std::vector<Answer> answers_;
    QPointer<QWidget> answered_;
    QTimer poll_;
};
