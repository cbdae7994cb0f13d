/*
 * Declares the concrete editor::EditorWindow that the editor's handlers are given. It overrides
 * each query and command of that interface and carries them out against one Edit1Window held by
 * reference. The const queries, such as caption, selectedIndex and text, only read; the other
 * overrides change widgets or open modal dialogs.
 */
#pragma once

#include "EditorWindow.h"

class Edit1Window;

// What the handlers do to the editor window, done on Edit1Window's widgets and the platform's dialogs.
class WidgetEditorWindow : public editor::EditorWindow {
public:
    // Explicit, so an Edit1Window never turns into this adapter by an implicit conversion.
    explicit WidgetEditorWindow(Edit1Window& window);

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

private:
    // Const, so the const overrides can reach a control's widget through it as well.
    template <typename Widget> [[nodiscard]] Widget* widget(editor::Control control) const;

    // A reference, so the Edit1Window must outlive this object; it is neither copied nor owned
    // here.
    Edit1Window& window_;
};
