#pragma once

#include "Edit1.h"
#include "WidgetEditorWindow.h"

#include <QPixmap>
#include <QWidget>

#include <map>

namespace editorcontrols {
struct ControlData;
}

// The real editor window: it builds its controls from one table and forwards each of their events
// to Edit1; what Edit1 does to the window goes through operations().
class Edit1Window : public QWidget {
    Q_OBJECT
public:
    Edit1Window();

    // Shows the window and runs its opening step; false when that step ended the program.
    bool open();

    [[nodiscard]] editor::Edit1& logic() { return logic_; }
    [[nodiscard]] editor::EditorWindow& operations() { return operations_; }
    [[nodiscard]] QWidget* control(editor::Control control) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    void addControl(const editorcontrols::ControlData& data);
    void stackControls();
    void setTabOrderFromTable();
    void runClickHandler(editor::Control control);

    std::map<editor::Control, QWidget*> controls_;
    const QPixmap background_;
    // The label whose double-click is under way: the release that ends it is no click.
    QObject* doubleClicked_ = nullptr;
    WidgetEditorWindow operations_;
    editor::Edit1 logic_;
};
