/*
 * Runs the shared editor window contract tests against a real Edit1Window. RealWindow adapts that
 * window to WindowUnderContract: it selects list rows and types into Text1, and reports
 * enablement, label colour, visibility, position and the busy cursor. It answers modal input boxes
 * by polling for them with a repeating timer. The test class hands out a fresh RealWindow from
 * create() and gives the application a distinctive window-text colour before any test runs.
 */
#include "Edit1Window.h"
#include "EditorWindowContract.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTest>
#include <QTimer>

using editor::Control;

namespace {

// Only this exact colour maps to PendingRed; any colour other than this or the application's
// window text yields nullopt.
const QColor PendingRed(255, 0, 0);

class RealWindow : public WindowUnderContract {
public:
    RealWindow()
    {
        // The input box opens in a nested event loop after answerNextInputBox has returned, so the
        // timer keeps firing until answerInputBox finds the dialog.
        QObject::connect(&inputBoxWatch_, &QTimer::timeout, &inputBoxWatch_, [this] { answerInputBox(); });
    }

    editor::EditorWindow& window() override { return edit1Window_.operations(); }

    void select(Control list, int position) override
    {
        auto* items = qobject_cast<QListWidget*>(edit1Window_.control(list));
        // Blocking the list's signals moves the selection without running the window's own
        // row-change handlers.
        const QSignalBlocker noHandler(items);
        items->setCurrentRow(position);
    }
    void typeIntoText1(const QString& text) override { QTest::keyClicks(edit1Window_.control(Control::Text1), text); }
    void answerNextInputBox(const std::optional<QString>& typed) override
    {
        typed_ = typed;
        // An interval of zero fires on every pass of the event loop, including the dialog's nested
        // loop, until the timer is stopped.
        inputBoxWatch_.start(0);
    }

    bool isEnabled(Control control) const override { return edit1Window_.control(control)->isEnabled(); }
    std::optional<editor::TextColour> textColour(Control control) const override
    {
        const QWidget* label = edit1Window_.control(control);
        const QColor shown = label->palette().color(label->foregroundRole());
        if (shown == PendingRed)
            return editor::TextColour::PendingRed;
        // The comparison uses the application palette as it stands when called, which initTestCase
        // has changed.
        if (shown == QApplication::palette().color(QPalette::WindowText))
            return editor::TextColour::WindowText;
        return std::nullopt;
    }
    bool isShown() const override { return edit1Window_.isVisible(); }
    QPoint position() const override { return edit1Window_.pos(); }
    bool isBusy() const override
    {
        // WA_SetCursor is set only when the window has an explicit cursor of its own, so an
        // inherited arrow never counts as busy.
        return edit1Window_.testAttribute(Qt::WA_SetCursor) && edit1Window_.cursor().shape() == Qt::WaitCursor;
    }

private:
    void answerInputBox()
    {
        auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        // A missing or different modal widget means the box is not up yet; the timer stays running
        // and tries again.
        if (!box)
            return;
        // Stopping first means a later modal box is left unanswered until the next
        // answerNextInputBox call.
        inputBoxWatch_.stop();
        // An empty optional stands for cancelling the box.
        if (typed_) {
            box->setTextValue(*typed_);
            box->accept();
        } else {
            box->reject();
        }
    }

    Edit1Window edit1Window_;
    QTimer inputBoxWatch_;
    std::optional<QString> typed_;
};

}  // namespace

class Edit1WindowContractTest : public EditorWindowContract {
    Q_OBJECT
protected:
    std::unique_ptr<WindowUnderContract> create() override { return std::make_unique<RealWindow>(); }

private slots:
    // A window-text colour that no control is designed in, so that a label drawn in it shows
    // that the handlers wrote it.
    void initTestCase()
    {
        QPalette palette = QApplication::palette();
        palette.setColor(QPalette::WindowText, QColor(0, 96, 48));
        QApplication::setPalette(palette);
    }
};

QTEST_MAIN(Edit1WindowContractTest)
#include "tst_edit1window_contract.moc"
