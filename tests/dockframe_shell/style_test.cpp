// Visual styles: commands 205 to 219, the radio marks, "ApplicationLook",
// readable and greyed texts in every look, and each family's own drawing.
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QSettings>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "classlib/framex/visual_manager.h"
#include "dock_fixture.h"
#include "support/menu_marks.h"

namespace {

using StyleTest = DockShellTest;

// One look: the command that selects it, the class of the visual manager it must install, and for
// the Office 2007 looks the colour scheme.
struct StyleCase {
    UINT id;
    const char* manager;  // run-time class of the default manager afterwards
    int office2007Style;  // -1: not looked at
};

// The eleven looks with menu items or commands; the four Office 2007 rows share one manager class
// and differ only in GetStyle.
const StyleCase kStyles[] = {
    {205, "CMFCVisualManager", -1},
    {206, "CMFCVisualManagerOfficeXP", -1},
    {207, "CMFCVisualManagerWindows", -1},
    {208, "CMFCVisualManagerOffice2003", -1},
    {209, "CMFCVisualManagerVS2005", -1},
    {210, "CMFCVisualManagerVS2008", -1},
    {215, "CMFCVisualManagerOffice2007", CMFCVisualManagerOffice2007::Office2007_LunaBlue},
    {216, "CMFCVisualManagerOffice2007", CMFCVisualManagerOffice2007::Office2007_ObsidianBlack},
    {217, "CMFCVisualManagerOffice2007", CMFCVisualManagerOffice2007::Office2007_Silver},
    {218, "CMFCVisualManagerOffice2007", CMFCVisualManagerOffice2007::Office2007_Aqua},
    {219, "CMFCVisualManagerWindows7", -1},
};

// The setting as the settings file holds it.
int StoredLook(const CWinApp& app)
{
    // Reads the ini file itself rather than asking the application, so the check covers what
    // reached the file; -1 when the key is absent.
    QSettings settings(QString::fromStdString(app.GetProfilePath()), QSettings::IniFormat);
    return settings.value("Workspace/ApplicationLook", -1).toInt();
}

// The items of the style menus that carry a radio mark, by command.
std::set<UINT> MarkedStyles(const std::function<QMenu*(const std::vector<std::string>&)>& open)
{
    // Both the look submenu and its Office 2007 submenu are opened, since the four colour schemes
    // sit one level deeper.
    std::set<UINT> marked;
    for (QMenu* menu : {open({"表示(&V)", "アプリケーションの外観(&A)"}),
                        open({"表示(&V)", "アプリケーションの外観(&A)", "Office 2007(&7)"})}) {
        for (QAction* action : menu->actions()) {
            // The afx_command property maps each action back to its command number.
            if (action->isChecked()) marked.insert(action->property("afx_command").toUInt());
        }
    }
    return marked;
}

TEST_F(StyleTest, FirstStartComesUpInVisualStudio2008AndStoresIt)
{
    // With no stored setting the program starts in look 210 and writes it out at once.
    EXPECT_EQ(App().m_visualStyle, 210u);
    EXPECT_STREQ(CMFCVisualManager::GetInstance()->GetRuntimeClass()->m_lpszClassName, "CMFCVisualManagerVS2008");
    EXPECT_EQ(StoredLook(App()), 210);
    auto open = [this](const std::vector<std::string>& path) { return OpenMenu(path); };
    EXPECT_EQ(MarkedStyles(open), std::set<UINT>{210});
    QAction* item = ItemWithText(OpenMenu({"表示(&V)", "アプリケーションの外観(&A)"}), "Visual Studio 200&8");
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->actionGroup(), nullptr);
    // An exclusive action group is what makes Qt draw the check as a radio mark.
    EXPECT_TRUE(item->actionGroup()->isExclusive());  // drawn as a radio mark
    EXPECT_TRUE(item->isEnabled());
}

TEST_F(StyleTest, EachStyleCommandSetsItsManagerStoresItAndMovesTheMark)
{
    auto open = [this](const std::vector<std::string>& path) { return OpenMenu(path); };
    // The window colour of each look, gathered to prove at the end that no two looks share it.
    std::set<QRgb> faces;
    for (const StyleCase& style : kStyles) {
        Command(style.id);
        EXPECT_EQ(App().m_visualStyle, style.id);
        EXPECT_STREQ(CMFCVisualManager::GetInstance()->GetRuntimeClass()->m_lpszClassName, style.manager) << style.id;
        // Only the Office 2007 rows name a colour scheme; the others hold -1.
        if (style.office2007Style >= 0) {
            EXPECT_EQ(CMFCVisualManagerOffice2007::GetStyle(), style.office2007Style);
        }
        EXPECT_EQ(StoredLook(App()), static_cast<int>(style.id));
        // Changing the look must never leave smart docking.
        EXPECT_EQ(CDockingManager::GetDockingMode(), DT_SMART) << style.id;
        const std::set<UINT> marked = MarkedStyles(open);
        // Look 219 has no menu item, so after it no item carries a mark.
        EXPECT_EQ(marked, style.id == 219 ? std::set<UINT>{} : std::set<UINT>{style.id}) << style.id;
        faces.insert(QApplication::palette().color(QPalette::Window).rgb());
    }
    // Every look differs visibly from the others.
    EXPECT_EQ(faces.size(), std::size(kStyles));
}

TEST_F(StyleTest, AquaIsKeptForTheNextStart)
{
    Command(218);
    // Restart builds the application again from the stored settings, so the look must come back
    // from the file.
    Restart();
    EXPECT_EQ(App().m_visualStyle, 218u);
    EXPECT_STREQ(CMFCVisualManager::GetInstance()->GetRuntimeClass()->m_lpszClassName, "CMFCVisualManagerOffice2007");
    EXPECT_EQ(CMFCVisualManagerOffice2007::GetStyle(), CMFCVisualManagerOffice2007::Office2007_Aqua);
    EXPECT_EQ(StoredLook(App()), 218);
}

TEST_F(StyleTest, StoredValuesWithoutAMenuItemStartWithoutAMark)
{
    auto open = [this](const std::vector<std::string>& path) { return OpenMenu(path); };
    struct Stored {
        int value;
        const char* manager;
    };
    // 219 has a manager but no item; 212, 7 and -1 fall back to the Office 2007 manager.
    for (const Stored& stored : {Stored{219, "CMFCVisualManagerWindows7"}, Stored{212, "CMFCVisualManagerOffice2007"},
                                 Stored{7, "CMFCVisualManagerOffice2007"}, Stored{-1, "CMFCVisualManagerOffice2007"}}) {
        // Written before the restart so that the next start reads it.
        App().WriteInt("ApplicationLook", stored.value);
        Restart();
        // The stored value is kept as it is in m_visualStyle and in the file, not replaced by the
        // look that was chosen.
        EXPECT_EQ(static_cast<int>(App().m_visualStyle), stored.value);
        EXPECT_STREQ(CMFCVisualManager::GetInstance()->GetRuntimeClass()->m_lpszClassName, stored.manager)
            << stored.value;
        EXPECT_TRUE(MarkedStyles(open).empty()) << stored.value;
        EXPECT_EQ(StoredLook(App()), stored.value);
    }
}

TEST_F(StyleTest, PlainStylesLeaveSmartDockingOn)
{
    // Each plain look is reached from an Office 2007 look, so nothing the latter set may linger.
    for (UINT id : {205u, 206u, 207u}) {
        Command(218);
        Command(id);
        EXPECT_EQ(CDockingManager::GetDockingMode(), DT_SMART) << id;
        EXPECT_TRUE(Window().dockOptions() & QMainWindow::AnimatedDocks) << id;
    }
    // Left set after the Windows XP look has been chosen.
    EXPECT_TRUE(CMFCVisualManagerWindows::m_b3DTabsXPTheme);
}

// Every look, by command: 205 to 219 (211 to 214 have no menu item).
std::vector<UINT> AllLooks()
{
    // All fifteen numbers, including 211 to 214 that no menu offers.
    std::vector<UINT> ids;
    for (UINT id = 205; id <= 219; ++id) ids.push_back(id);
    return ids;
}

double Luminance(const QColor& color)
{
    // The sRGB linearisation of WCAG relative luminance: 255 gives 1.0, 0 gives 0, and small
    // values are divided by 12.92 instead of raised to 2.4.
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.red()) + 0.7152 * channel(color.green()) + 0.0722 * channel(color.blue());
}

double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // Ranges from 1 for equal colours to 21 for black on white, (1 + 0.05) / (0 + 0.05); 4.5 is
    // the WCAG AA level for normal text.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ColorOf(COLORREF c)
{
    // A COLORREF keeps red in its lowest byte, then green, then blue.
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

struct TextOn {
    QPalette::ColorRole text;
    QPalette::ColorRole background;
};

// Each text role with the background it is drawn on; plain text is checked on both the base and
// the alternate base.
const TextOn kTextRoles[] = {
    {QPalette::WindowText, QPalette::Window},      {QPalette::ButtonText, QPalette::Button},
    {QPalette::Text, QPalette::Base},              {QPalette::Text, QPalette::AlternateBase},
    {QPalette::PlaceholderText, QPalette::Base},   {QPalette::HighlightedText, QPalette::Highlight},
    {QPalette::ToolTipText, QPalette::ToolTipBase}, {QPalette::Link, QPalette::Base},
    {QPalette::LinkVisited, QPalette::Base},
};

TEST_F(StyleTest, EveryLookKeepsItsTextsReadable)
{
    for (const UINT id : AllLooks()) {
        Command(id);
        const QPalette palette = QApplication::palette();
        // Active and inactive groups must both be readable; the disabled group is meant to be
        // fainter and is checked in the next test.
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            for (const TextOn& pair : kTextRoles) {
                EXPECT_GE(Contrast(palette.color(group, pair.text), palette.color(group, pair.background)), 4.5)
                    << "look " << id << ", group " << group << ", role " << pair.text << " on " << pair.background;
            }
        }
        const CMFCVisualManager::Look look = CMFCVisualManager::GetInstance()->GetLook();
        for (const COLORREF caption : {look.caption, look.captionEnd}) {
            // Both ends of the caption gradient must keep the caption text readable.
            EXPECT_GE(Contrast(ColorOf(look.captionText), ColorOf(caption)), 4.5) << "caption of look " << id;
        }
    }
}

// The colour farthest from the colour at `rect`'s right end: the text's own.
QColor Ink(const QImage& image, const QRect& rect)
{
    // Two pixels in from the right end, at mid height, is taken as background, as the item's text
    // doesn't reach there.
    const QColor paper = image.pixelColor(rect.right() - 2, rect.center().y());
    QColor ink = paper;
    // Starting below zero makes the first pixel the ink even when equal to the paper, so a blank
    // area returns the paper colour.
    int farthest = -1;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Distance is the sum of channel differences: white paper against (128, 128, 128)
            // gives 381.
            const int d = std::abs(c.red() - paper.red()) + std::abs(c.green() - paper.green()) +
                          std::abs(c.blue() - paper.blue());
            if (d > farthest) {
                farthest = d;
                ink = c;
            }
        }
    }
    return ink;
}

bool Near(const QColor& a, const QColor& b)
{
    // 16 per channel allows for antialiased glyph edges not hitting the palette colour exactly.
    return std::abs(a.red() - b.red()) <= 16 && std::abs(a.green() - b.green()) <= 16 &&
           std::abs(a.blue() - b.blue()) <= 16;
}

TEST_F(StyleTest, DisabledItemsAreGreyedInEveryLook)
{
    for (const UINT id : AllLooks()) {
        Command(id);
        const QPalette palette = QApplication::palette();
        for (const TextOn& pair : kTextRoles) {
            const QColor enabled = palette.color(QPalette::Active, pair.text);
            const QColor greyed = palette.color(QPalette::Disabled, pair.text);
            const QColor background = palette.color(QPalette::Active, pair.background);
            // A greyed text must differ from its enabled colour and be less legible on the same
            // background.
            EXPECT_NE(greyed.rgb(), enabled.rgb()) << "look " << id << ", role " << pair.text;
            EXPECT_LT(Contrast(greyed, background), Contrast(enabled, background)) << "look " << id;
        }
        // A greyed menu item is drawn in a disabled text colour, the others are not.
        QMenu* file = OpenMenu({"ファイル(&F)"});
        ASSERT_NE(file, nullptr);
        QAction* recent = ItemWithText(file, "最近使ったファイル");
        QAction* newFile = ItemWithText(file, "新規作成(&N)\tCtrl+N");
        ASSERT_TRUE(recent && newFile);
        ASSERT_FALSE(recent->isEnabled());
        // Laid out before the grab, so that actionGeometry and the picture agree.
        file->adjustSize();
        const QImage shown = file->grab().toImage();
        // Right of the images and the strip under them.
        const auto textArea = [file](QAction* item) {
            const QRect rect = file->actionGeometry(item);
            // The left third is cut off, dropping the image strip so that only text pixels remain.
            return rect.adjusted(rect.width() / 3, 0, 0, 0);
        };
        const QColor greyedInk = Ink(shown, textArea(recent));
        const QColor ink = Ink(shown, textArea(newFile));
        bool disabledRole = false;
        // The greyed item's ink must be one of the disabled text colours, whichever role the look
        // draws menus with.
        for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
            disabledRole = disabledRole || Near(greyedInk, palette.color(QPalette::Disabled, role));
        }
        EXPECT_TRUE(disabledRole) << "look " << id << ": " << greyedInk.name().toStdString();
        // The greyed ink must also stand apart from an enabled item's ink.
        EXPECT_FALSE(Near(greyedInk, ink)) << "look " << id;
        // Greyed images: grey, and no longer the colour they were.
        QPixmap red(16, 16);
        red.fill(Qt::red);
        // A pure red image greyed by the style must come out with equal red, green and blue at its
        // centre.
        const QImage greyedImage =
            QApplication::style()->generatedIconPixmap(QIcon::Disabled, red, nullptr).toImage();
        const QColor pixel = greyedImage.pixelColor(8, 8);
        EXPECT_TRUE(pixel.red() == pixel.green() && pixel.green() == pixel.blue()) << "look " << id;
    }
}

TEST_F(StyleTest, CheckedMenuItemsShowABareMarkInEveryLook)
{
    for (const UINT id : AllLooks()) {
        Command(id);
        // An empty fault text means the checked items showed their mark as expected.
        EXPECT_EQ(MenuMarkFault(), "") << "look " << id;
    }
}

// Where a picture changes sharply: the drawing's shape whatever its colours.
std::vector<bool> Edges(const QImage& image)
{
    std::vector<bool> edges;
    // Two flags per pixel, against its right and its lower neighbour, a sum of channel differences
    // above 24 counting as an edge; 120 by 112 gives 2 × 119 × 111 = 26418 flags.
    for (int y = 0; y + 1 < image.height(); ++y) {
        for (int x = 0; x + 1 < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            for (const QColor& n : {image.pixelColor(x + 1, y), image.pixelColor(x, y + 1)}) {
                edges.push_back(std::abs(c.red() - n.red()) + std::abs(c.green() - n.green()) +
                                    std::abs(c.blue() - n.blue()) > 24);
            }
        }
    }
    return edges;
}

TEST_F(StyleTest, EachFamilyDrawsBarsHighlightsCaptionsAndTabsItsOwnWay)
{
    // One look of each family.
    const UINT families[] = {205, 206, 207, 208, 209, 210, 215, 219};
    std::set<std::vector<bool>> shapes;
    for (const UINT id : families) {
        Command(id);
        QStyle* style = QApplication::style();
        // Four 28-pixel bands stacked from the top: tool bar, selected menu item, dock caption and
        // selected tab.
        QImage picture(120, 4 * 28, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        QStyleOptionToolBar bar;
        bar.rect = QRect(0, 0, 120, 28);
        bar.state = QStyle::State_Enabled | QStyle::State_Horizontal;
        bar.palette = QApplication::palette();
        style->drawControl(QStyle::CE_ToolBar, &bar, &painter);
        QStyleOptionMenuItem item;
        item.rect = QRect(0, 28, 120, 28);
        item.state = QStyle::State_Enabled | QStyle::State_Selected;
        item.menuItemType = QStyleOptionMenuItem::Normal;
        item.palette = QApplication::palette();
        style->drawControl(QStyle::CE_MenuItem, &item, &painter);
        QStyleOptionDockWidget caption;
        caption.rect = QRect(0, 56, 120, 28);
        caption.state = QStyle::State_Enabled;
        caption.palette = QApplication::palette();
        style->drawControl(QStyle::CE_DockWidgetTitle, &caption, &painter);
        QStyleOptionTab tab;
        tab.rect = QRect(0, 84, 120, 28);
        tab.state = QStyle::State_Enabled | QStyle::State_Selected;
        tab.shape = QTabBar::RoundedNorth;
        tab.palette = QApplication::palette();
        style->drawControl(QStyle::CE_TabBarTabShape, &tab, &painter);
        painter.end();
        shapes.insert(Edges(picture));
    }
    // Each family must give its own edge pattern, so two families drawing alike in every band fail
    // here.
    EXPECT_EQ(shapes.size(), std::size(families));
}

}  // namespace
