#pragma once

#include "Edit1.h"
#include "EditorWindow.h"

#include <QPixmap>
#include <QWidget>

#include <map>

namespace editorcontrols {
struct ControlData;
}

// The real editor window: widgets placed from one table, each event forwarded to Edit1.
class Edit1Window : public QWidget, public editor::EditorWindow {
    Q_OBJECT
public:
    Edit1Window();

    // Shows the window and runs its opening step; false when that step ended the program.
    bool open();

    [[nodiscard]] editor::Edit1& logic() { return logic_; }
    [[nodiscard]] QWidget* control(editor::Control control) const;

    // EditorWindow
    [[nodiscard]] QString caption(editor::Control control) const override;
    void setCaption(editor::Control control, const QString& caption) override;
    void setTextColour(editor::Control control, editor::TextColour colour) override;
    void setEnabled(editor::Control control, bool enabled) override;
    void clearList(editor::Control list) override;
    void addListItem(editor::Control list, const QString& item) override;
    [[nodiscard]] int selectedIndex(editor::Control list) const override;
    [[nodiscard]] QString selectedItemText(editor::Control list) const override;
    [[nodiscard]] QString itemText(editor::Control list, int position) const override;
    [[nodiscard]] QString text(editor::Control textBox) const override;
    void showWindow() override;
    void repaintNow() override;
    [[nodiscard]] QSize screenSize() const override;
    [[nodiscard]] QSize outerSize() const override;
    void moveTo(QPoint topLeft) override;
    void setBusyPointer(bool busy) override;
    void messageBox(const QString& text, const QString& title) override;
    [[nodiscard]] QString inputBox(const QString& prompt, const QString& title) override;
    [[nodiscard]] QString openDialog(const QString& filter, int filterIndex) override;
    void beep() override;
    void endProgram() override;
    void showHelp() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    void addControl(const editorcontrols::ControlData& data);
    void stackControls();
    void setTabOrderFromTable();
    void runClickHandler(editor::Control control);
    template <typename Widget>
    [[nodiscard]] Widget* widget(editor::Control control) const;

    editor::Edit1 logic_;
    std::map<editor::Control, QWidget*> controls_;
    const QPixmap background_;
    // Set once the program is ending, so that closing this window does not end it again.
    bool ending_ = false;
    // The label whose double-click is under way: the release that ends it is no click.
    QObject* doubleClicked_ = nullptr;
};
