// The view's commands: display switches and their check marks, the input
// dialog, and the coefficient dialog with its stability warning.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>

#include <functional>
#include <string>

#include "classlib/core/cmdui.h"
#include "yaltic_view_fixture.h"

namespace {

using ViewCommandTest = YalticViewTest;

// Records the check state that an update handler sets.
class CheckRecorder : public CCmdUI {
public:
    // The update handler is given the command id it would see in the frame's update pass.
    explicit CheckRecorder(UINT id) : CCmdUI(id) {}
    void SetCheck(int nCheck) override { checked = nCheck; }
    // -1 means the handler never called SetCheck.
    int checked = -1;
};

struct Checks {
    int waveform, wideAmplitude, amplitude, phase;
    bool operator==(const Checks&) const = default;
};

Checks ChecksOf(CYalticView& view)
{
    // These ids are the numbers that OnCmdMsg routes to the amplitude, phase and wide amplitude
    // commands in CommandsReachTheViewThroughItsMessageMap.
    CheckRecorder waveform(32771), wide(32772), amplitude(32773), phase(32774);
    view.OnUpdateWaveform(&waveform);
    view.OnUpdateWideAmplitude(&wide);
    view.OnUpdateAmplitude(&amplitude);
    view.OnUpdatePhase(&phase);
    return {waveform.checked, wide.checked, amplitude.checked, phase.checked};
}

TEST_F(ViewCommandTest, DisplayCommandsMoveTheOneCheckMark)
{
    struct Step {
        void (CYalticView::*command)();
        int displayMode, responseType;
        Checks checks;
    };
    // The start state is display mode 0 with response type 3 and the waveform checked. Each
    // display command sets mode 1 and a response type: amplitude 0, phase 1, wide amplitude 2.
    // Sending amplitude again shows the check mark moves back.
    const Step steps[] = {
        {nullptr, 0, 3, {1, 0, 0, 0}},
        {&CYalticView::OnAmplitude, 1, 0, {0, 0, 1, 0}},
        {&CYalticView::OnPhase, 1, 1, {0, 0, 0, 1}},
        {&CYalticView::OnWideAmplitude, 1, 2, {0, 1, 0, 0}},
        {&CYalticView::OnAmplitude, 1, 0, {0, 0, 1, 0}},
    };
    for (const Step& s : steps) {
        // Calls the member function through its pointer on the fixture's view.
        if (s.command) (view.get()->*s.command)();
        EXPECT_EQ(view->m_displayMode, s.displayMode);
        EXPECT_EQ(view->m_responseType, s.responseType);
        EXPECT_EQ(ChecksOf(*view), s.checks) << s.displayMode << "/" << s.responseType;
    }
    EXPECT_EQ(view->m_inputType, 0) << "display commands keep the input";
    EXPECT_EQ(view->m_outputScale, 10.0);
}

TEST_F(ViewCommandTest, CommandsReachTheViewThroughItsMessageMap)
{
    struct Route {
        UINT id;
        int displayMode, responseType;
    };
    for (const Route r : {Route{32773, 1, 0}, Route{32774, 1, 1}, Route{32772, 1, 2}}) {
        EXPECT_TRUE(view->OnCmdMsg(r.id, 0, nullptr)) << r.id;
        EXPECT_EQ(view->m_displayMode, r.displayMode);
        EXPECT_EQ(view->m_responseType, r.responseType);
    }
    // 32776 sets the horizontal scale to 1.41, and 32777 brings it back to 1.0.
    EXPECT_TRUE(view->OnCmdMsg(32776, 0, nullptr));
    EXPECT_EQ(view->m_scaleX, 1.41);
    EXPECT_TRUE(view->OnCmdMsg(32777, 0, nullptr));
    EXPECT_EQ(view->m_scaleX, 1.0);
}

// Answers the modal windows that a command opens, in the order they come:
// the parameter dialog through `dialog`, every message box with OK, keeping
// its text.
class ModalAnswers {
public:
    // A modal window runs a nested event loop, and the 5 ms timer keeps firing inside it. This
    // lets the answers be given while the command under test is still blocked in the modal call.
    explicit ModalAnswers(std::function<void(QDialog*)> dialog) : m_dialog(std::move(dialog))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Answer(); });
        m_timer.start(5);
    }

    std::vector<std::string> messages;
    int dialogs = 0;

private:
    void Answer()
    {
        QWidget* modal = QApplication::activeModalWidget();
        // Remembering the handled window stops a second answer while a clicked window is still
        // active. The QPointer becomes null once that window is destroyed.
        if (!modal || modal == m_handled.data()) return;
        m_handled = modal;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            messages.push_back(box->text().toStdString());
            // The warning box must offer only OK and show no icon.
            EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
            EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
            box->button(QMessageBox::Ok)->click();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            ++dialogs;
            // The count lets tests check that a command opened its dialog exactly once.
            m_dialog(dialog);
        }
    }

    std::function<void(QDialog*)> m_dialog;
    QTimer m_timer;
    QPointer<QWidget> m_handled;
};

QAbstractButton* ButtonWithText(QDialog* dialog, const char* text)
{
    for (auto* button : dialog->findChildren<QAbstractButton*>()) {
        // The text must match exactly, including any mnemonic marker.
        if (button->text() == QString::fromUtf8(text)) return button;
    }
    ADD_FAILURE() << "no button " << text;
    return nullptr;
}

void Ok(QDialog* dialog)
{
    ButtonWithText(dialog, "OK")->click();
}

void Cancel(QDialog* dialog)
{
    // The Cancel button is found by its half-width katakana label.
    ButtonWithText(dialog, "ｷｬﾝｾﾙ")->click();
}

// The edits of a dialog in template order.
void TypeInto(QDialog* dialog, int index, const char* text)
{
    const auto edits = dialog->findChildren<QLineEdit*>();
    // An ASSERT in a void helper returns only from the helper, so the calling test goes on.
    ASSERT_LT(index, edits.size());
    edits[index]->setText(QString::fromUtf8(text));
}

// The warning text that OnDesign must show for an unstable pair.
const char* const kWarning = "このﾃﾞｨｼﾞﾀﾙﾌｨﾙﾀは不安定です．";

TEST_F(ViewCommandTest, InputDialogOkReturnsToTheTimeResponse)
{
    // The phase display is chosen first, so the test can show that OK moves the check mark back to
    // the waveform.
    view->OnPhase();
    ModalAnswers answers([](QDialog* dialog) {
        EXPECT_TRUE(ButtonWithText(dialog, "単位ｲﾝﾊﾟﾙｽ")->isChecked());
        ButtonWithText(dialog, "単位ｽﾃｯﾌﾟ")->click();
        Ok(dialog);
    });
    // The waveform command opens the input dialog. OK with the unit step switches to the time
    // response (mode 0, type 3) with output scale 1.
    view->OnWaveform();
    EXPECT_EQ(answers.dialogs, 1);
    EXPECT_EQ(view->m_displayMode, 0);
    EXPECT_EQ(view->m_responseType, 3);
    EXPECT_EQ(view->m_inputType, 1);
    EXPECT_EQ(view->m_outputScale, 1.0);
    EXPECT_EQ(ChecksOf(*view), (Checks{1, 0, 0, 0})) << "the phase item loses its check mark";
}

TEST_F(ViewCommandTest, InputDialogTakesTheFrequencyOnlyWithTheSine)
{
    struct Case {
        const char* button;
        int inputType;
        double sineFreq, outputScale;
    };
    // The cases run one after another on the same view, so state carries over. The step case keeps
    // 2000, the sine case stores 4500, and the impulse case finds 4500 already on the view and
    // keeps it.
    const Case cases[] = {
        {"単位ｽﾃｯﾌﾟ", 1, 2000.0, 1.0},
        {"正弦波", 2, 4500.0, 1.0},
        {"単位ｲﾝﾊﾟﾙｽ", 0, 4500.0, 10.0},  // the sine's last frequency stays
    };
    for (const Case& c : cases) {
        ModalAnswers answers([&](QDialog* dialog) {
            ButtonWithText(dialog, "正弦波")->click();
            TypeInto(dialog, 0, "4500");
            ButtonWithText(dialog, c.button)->click();
            Ok(dialog);
        });
        view->OnWaveform();
        EXPECT_EQ(view->m_inputType, c.inputType) << c.button;
        EXPECT_EQ(view->m_sineFreq, c.sineFreq) << c.button;
        EXPECT_EQ(view->m_outputScale, c.outputScale) << c.button;
    }
}

TEST_F(ViewCommandTest, InputDialogCancelChangesNothing)
{
    // Cancel must leave the wide amplitude display (mode 1, type 2) and the impulse input as they
    // were.
    view->OnWideAmplitude();
    ModalAnswers answers([](QDialog* dialog) {
        ButtonWithText(dialog, "正弦波")->click();
        Cancel(dialog);
    });
    view->OnWaveform();
    EXPECT_EQ(answers.dialogs, 1);
    EXPECT_EQ(view->m_displayMode, 1);
    EXPECT_EQ(view->m_responseType, 2);
    EXPECT_EQ(view->m_inputType, 0);
}

TEST_F(ViewCommandTest, SineFrequencyComesBackIntoTheDialog)
{
    view->m_inputType = 2;
    view->m_sineFreq = 12300.0;
    ModalAnswers answers([](QDialog* dialog) {
        // A sine input on the view puts its frequency into the writable edit when the dialog
        // opens.
        EXPECT_EQ(dialog->findChildren<QLineEdit*>()[0]->text().toStdString(), "12300");
        EXPECT_FALSE(dialog->findChildren<QLineEdit*>()[0]->isReadOnly());
        Cancel(dialog);
    });
    view->OnWaveform();
    EXPECT_EQ(answers.dialogs, 1);
}

TEST_F(ViewCommandTest, CoefficientDialogOkTakesTheValuesAndKeepsTheDisplay)
{
    view->OnPhase();
    ModalAnswers answers([](QDialog* dialog) {
        // The coefficient dialog's edits come in this order: b1, b2, a0, a1, a2.
        const char* values[] = {"1.1", "-0.3", "0.5", "0.25", "0.125"};  // b1, b2, a0, a1, a2
        for (int i = 0; i < 5; i++) TypeInto(dialog, i, values[i]);
        Ok(dialog);
    });
    view->OnDesign();
    EXPECT_EQ(answers.messages, std::vector<std::string>{});
    EXPECT_EQ(view->m_b[1], 1.1);
    EXPECT_EQ(view->m_b[2], -0.3);
    EXPECT_EQ(view->m_a[0], 0.5);
    EXPECT_EQ(view->m_a[1], 0.25);
    EXPECT_EQ(view->m_a[2], 0.125);
    // OK takes the coefficients without leaving the phase display.
    EXPECT_EQ(view->m_displayMode, 1);
    EXPECT_EQ(view->m_responseType, 1);
}

TEST_F(ViewCommandTest, UnstableFeedbackIsWarnedAboutAfterOkAndKept)
{
    struct Case {
        const char* b1;
        const char* b2;
        bool warned;
    };
    // The pairs match the stable triangle in the section tests. 1.5, -0.6 lies inside it because 1
    // - 1.5 = -0.5 is above -0.6, so it draws no warning.
    const Case cases[] = {
        {"1.2813", "-0.47844", false},
        {"1.5", "-0.4", true},
        {"-1.5", "-0.4", true},
        {"0", "-1.0", true},
        {"0", "1.0", true},
        {"1.5", "-0.6", false},
    };
    // The same view is reused, so each case starts from the previous case's coefficients. The
    // warning comes after OK has already stored the typed pair.
    for (const Case& c : cases) {
        ModalAnswers answers([&](QDialog* dialog) {
            TypeInto(dialog, 0, c.b1);
            TypeInto(dialog, 1, c.b2);
            Ok(dialog);
        });
        view->OnDesign();
        EXPECT_EQ(answers.messages, c.warned ? std::vector<std::string>{kWarning} : std::vector<std::string>{})
            << c.b1 << ", " << c.b2;
        EXPECT_EQ(view->m_b[1], std::stod(c.b1)) << "the warning keeps the coefficients";
        EXPECT_EQ(view->m_b[2], std::stod(c.b2));
    }
}

// Cancel leaves the default pair, which is stable, so the check that follows finds nothing to warn
// about.
TEST_F(ViewCommandTest, CancelAfterTypingUnstableValuesKeepsTheStableOnesSilently)
{
    ModalAnswers answers([](QDialog* dialog) {
        TypeInto(dialog, 0, "1.5");
        TypeInto(dialog, 1, "-0.4");
        Cancel(dialog);
    });
    view->OnDesign();
    EXPECT_EQ(answers.dialogs, 1);
    EXPECT_TRUE(answers.messages.empty());
    EXPECT_EQ(view->m_b[1], 1.2813);
    EXPECT_EQ(view->m_b[2], -0.47844);
}

TEST_F(ViewCommandTest, TheTestAlsoRunsAfterCancelOnTheViewsOwnValues)
{
    view->m_b[1] = 0.0;
    view->m_b[2] = -1.0;
    // Cancel's signature fits the dialog callback directly. The view already holds the unstable
    // pair 0, -1, and the warning still appears after the dialog is cancelled.
    ModalAnswers answers(Cancel);
    view->OnDesign();
    EXPECT_EQ(answers.messages, std::vector<std::string>{kWarning});
    EXPECT_EQ(view->m_b[2], -1.0);
}

}  // namespace
