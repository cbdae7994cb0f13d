#pragma once

#include <QLabel>

// A one-line label whose caption, when too long for its box, is shown shortened in the middle,
// so that both ends stay in view (for a path: where it starts, and the file name). The whole
// caption is its tooltip, and what the program reads back.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    void setCaption(const QString& caption);
    [[nodiscard]] const QString& caption() const { return caption_; }

private:
    [[nodiscard]] int textRoom() const;

    QString caption_;
};
