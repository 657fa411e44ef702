// zorbel's commands inside the running program: menu check marks, repaints,
// and the settings dialog reached through the menu command.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include <functional>

#include "classicframe/zorbel/zorbel_view.h"
#include "resources/classic/zorbel_ids.h"
#include "shell_fixture.h"
#include "classlib/wnd/cwnd_internal.h"

namespace {

// View() yields null when the active view is not a zorbel view, because it uses dynamic_cast; the
// first test asserts against that.
class ZorbelCommandsTest : public ShellTest {
protected:
    CZorbelView* View() const { return dynamic_cast<CZorbelView*>(ActiveView()); }
    // Paints are counted on the scroll area's viewport widget rather than on the outer scroll
    // area.
    QWidget* DrawingArea() const { return static_cast<QAbstractScrollArea*>(WidgetOf(View()))->viewport(); }

    // Checked items of a menu-bar pop-up, by text.
    std::vector<std::string> Checked(const std::string& menu) const
    {
        std::vector<std::string> texts;
        for (const QAction* action : OpenMenu(menu)->actions()) {
            if (action->isChecked()) texts.push_back(action->text().toStdString());
        }
        return texts;
    }

    // Runs the settings command; `drive` works the dialog and ends it.
    void Settings(const std::function<void(QWidget* dialog)>& drive)
    {
        // The dialog runs modally inside Command, so the driver is queued on a zero-delay timer.
        // The timer fires from the dialog's own event loop, when the dialog is already the active
        // modal widget.
        QTimer::singleShot(0, [drive] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            drive(dialog);
        });
        Command(ID_SETTINGS);
    }
    static void Press(QWidget* dialog, const char* text)
    {
        for (auto* button : dialog->findChildren<QAbstractButton*>()) {
            // Every button whose text matches exactly is clicked, not only the first one.
            if (button->text() == QString::fromUtf8(text)) button->click();
        }
    }
    static void ChooseResolution(QWidget* dialog, int row)
    {
        // front() needs at least one list widget among the dialog's direct children; the first one
        // found is used.
        auto* list = dialog->findChildren<QListWidget*>(Qt::FindDirectChildrenOnly).front();
        // Clicks the centre of the row's rectangle, so the selection comes from real mouse input.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
};

TEST_F(ZorbelCommandsTest, MenuMarksFollowTheWindowAndTheDisplay)
{
    ASSERT_NE(View(), nullptr);
    // Start state: rectangular window and the signal display are the checked items.
    EXPECT_EQ(Checked("窓関数(&F)"), std::vector<std::string>{"方形窓(&R)"});
    EXPECT_EQ(Checked("離散時間信号/振幅ｽﾍﾟｸﾄﾙ(&D)"), std::vector<std::string>{"離散時間信号の表示(&D)"});
    Command(ID_BARTLETT_WINDOW);
    Command(ID_SHOW_SPECTRUM);
    EXPECT_EQ(View()->m_windowType, 4);
    EXPECT_EQ(Checked("窓関数(&F)"), std::vector<std::string>{"ﾊﾞｰﾄﾚｯﾄ(三角窓)(&T)"});
    EXPECT_EQ(Checked("離散時間信号/振幅ｽﾍﾟｸﾄﾙ(&D)"), std::vector<std::string>{"振幅ｽﾍﾟｸﾄﾙの表示(&M)"});
    EXPECT_TRUE(Checked("拡大/縮小(&Z)").empty());
    EXPECT_TRUE(Frame().IsCommandEnabled(ID_SETTINGS));
}

TEST_F(ZorbelCommandsTest, EveryCommandRepaintsEvenWithoutAChange)
{
    PaintCounter counter(DrawingArea());
    // Hamming appears twice, so the second command changes nothing yet must still cause a repaint.
    for (unsigned id : {ID_RECTANGULAR_WINDOW, ID_HAMMING_WINDOW, ID_HAMMING_WINDOW, ID_SHOW_SIGNAL, ID_SHOW_SPECTRUM}) {
        // Settling before reading the count keeps paints from the previous command out of this
        // one's count.
        Settle();
        const int before = counter.paints;
        Command(id);
        Settle();
        EXPECT_GT(counter.paints, before) << id;
    }
}

TEST_F(ZorbelCommandsTest, SettingsCancelChangesNothingAndDoesNotRepaint)
{
    PaintCounter counter(DrawingArea());
    Settle();
    const int before = counter.paints;
    Settings([](QWidget* dialog) {
        ChooseResolution(dialog, 6);
        Press(dialog, "ｷｬﾝｾﾙ");
    });
    Settle();
    // Row 6 was chosen but cancelled, so the point count keeps its start value of 64.
    EXPECT_EQ(counter.paints, before);
    EXPECT_EQ(View()->m_pointCount, 64);
}

TEST_F(ZorbelCommandsTest, SettingsOkTakesTheResolutionAndRepaints)
{
    PaintCounter counter(DrawingArea());
    Settle();
    const int before = counter.paints;
    Settings([](QWidget* dialog) {
        ChooseResolution(dialog, 6);  // "32 Hz (N=8)"
        Press(dialog, "OK");
    });
    Settle();
    EXPECT_GT(counter.paints, before);
    EXPECT_EQ(View()->m_pointCount, 8);
    // Frequency and amplitude keep their start values, because only the resolution was changed.
    EXPECT_EQ(View()->m_f1, 53.0);
    EXPECT_EQ(View()->m_A1, 0.5);
}

TEST_F(ZorbelCommandsTest, TypedFrequencyIsKeptAsItsFloat)
{
    Settings([](QWidget* dialog) {
        QLineEdit* f1 = nullptr;
        for (auto* edit : dialog->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly)) {
            // The f1 edit is located by its start text "53" among the dialog's direct-child edits.
            if (edit->text() == "53") f1 = edit;
        }
        ASSERT_NE(f1, nullptr);
        f1->setText("53.3");
        Press(dialog, "OK");
    });
    // 53.3 is stored through a float, so the double holds the float nearest 53.3 rather than 53.3
    // itself.
    EXPECT_EQ(View()->m_f1, 53.29999923706055);
}

}  // namespace
