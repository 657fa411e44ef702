// The value buttons of the font, colour and file properties: the dialogs and
// the colour pop-up that they open.
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QFrame>
#include <QGridLayout>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "classlib/gdi/font_mapping.h"
#include "classlib/panes/property_grid.h"
#include "classlib/panes/property_grid_property.h"
#include "classlib/wnd/cwnd_internal.h"

namespace {

QWidget* DialogParent(CMFCPropertyGridCtrl* grid)
{
    // nullptr when the property belongs to no grid, and the dialogs then have no parent.
    return grid ? WidgetOf(grid) : nullptr;
}

QColor ColorOf(COLORREF c)
{
    // The inverse of RefOf: red in the low byte, blue in the third byte. Neither conversion
    // carries alpha.
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

COLORREF RefOf(const QColor& c)
{
    return static_cast<COLORREF>(c.red()) | (static_cast<COLORREF>(c.green()) << 8) |
           (static_cast<COLORREF>(c.blue()) << 16);
}

QIcon Swatch(COLORREF c)
{
    // A 14x14 square in the colour, with a grey outline on its last pixel row and column.
    QPixmap pixmap(14, 14);
    pixmap.fill(ColorOf(c));
    QPainter painter(&pixmap);
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(0, 0, 13, 13);
    return QIcon(pixmap);
}

// The palette of the colour pop-up, five rows of eight.
constexpr COLORREF kPalette[] = {
    0x000000, 0x003399, 0x003333, 0x003300, 0x663300, 0x800000, 0x993333, 0x333333,
    0x000080, 0x0066FF, 0x008080, 0x008000, 0x808000, 0xFF0000, 0x996666, 0x808080,
    0x0000FF, 0x0099FF, 0x00CC99, 0x669933, 0xCCCC33, 0xFF6633, 0x800080, 0x999999,
    0xFF00FF, 0x00CCFF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFFCC00, 0x663399, 0xC0C0C0,
    0xCC99FF, 0x99CCFF, 0x99FFFF, 0xCCFFCC, 0xFFFFCC, 0xFFCC99, 0xFF99CC, 0xFFFFFF,
};

QStringList NameFilters(const std::string& filter)
{
    // "text|pattern|text|pattern||": Qt reads the patterns from the text's last parentheses.
    QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
    QStringList filters;
    // Pairs are read until a pair's text is empty or has no pattern after it. For "Text
    // (*.txt)|*.txt|All|*.*||", the first text already ends in "(*.txt)" and stays as it is, the
    // second becomes "All (*.*)", and the empty text stops the loop. Several patterns joined by
    // semicolons, such as "*.h;*.cpp", become "*.h *.cpp".
    for (int i = 0; i + 1 < parts.size() && !parts[i].isEmpty(); i += 2) {
        const QString patterns = parts[i + 1].replace(QLatin1Char(';'), QLatin1Char(' '));
        const QString text = parts[i];
        filters << (text.endsWith(QLatin1Char('(') + patterns + QLatin1Char(')'))
                        ? text
                        : text + QLatin1String(" (") + patterns + QLatin1Char(')'));
    }
    return filters;
}

}  // namespace

void CMFCPropertyGridFontProperty::OnClickButton(CPoint)
{
    QFont initial = InstalledFont(m_lf, nullptr);
    // The height's sign is ignored. Pixels become points at 96 dpi, rounded, so 16 pixels give
    // (1152 + 48) / 96 = 12 points. A zero height keeps the installed font's size.
    const int pixels = m_lf.height < 0 ? -m_lf.height : m_lf.height;
    if (pixels > 0) initial.setPointSize((pixels * 72 + 48) / 96);
    QFontDialog dialog(initial, DialogParent(GetOwnerGrid()));
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    // On cancel the font stays as it was.
    if (dialog.exec() != QDialog::Accepted) return;
    const QFont font = dialog.selectedFont();
    // Falls back to the rounded fractional size when the font has no whole point size.
    const int points = font.pointSize() > 0 ? font.pointSize() : static_cast<int>(font.pointSizeF() + 0.5);
    // Heights are em heights in pixels of a 96-dpi screen, negative as the font dialog gives them.
    m_lf.height = -((points * 96 + 36) / 72);
    m_lf.weight = font.weight();
    m_lf.italic = font.italic() ? 1 : 0;
    m_lf.underline = font.underline() ? 1 : 0;
    m_lf.strikeOut = font.strikeOut() ? 1 : 0;
    // The face stays as named while the user keeps the installed font it maps to.
    if (font.family() != initial.family()) m_lf.faceName = font.family().toStdString();
    // The property is modified only while the font differs from the original; choosing the
    // original again clears the mark.
    SetModifiedState(!(m_lf == m_lfOrig));
}

void CMFCPropertyGridColorProperty::OnClickButton(CPoint point)
{
    QWidget* parent = DialogParent(GetOwnerGrid());
    if (!parent) return;
    // As a Qt::Popup it closes on a click outside it, and delete-on-close then frees it.
    auto* popup = new QFrame(parent, Qt::Popup);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    auto* layout = new QVBoxLayout(popup);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->setSpacing(3);
    if (m_bAuto) {
        auto* automatic = new QPushButton(Swatch(m_colorAutomatic), QString::fromStdString(m_strAutoLabel), popup);
        QObject::connect(automatic, &QPushButton::clicked, popup, [this, popup] {
            // The pop-up closes first. Its deletion happens later from the event loop, so the
            // captured pointers are still valid during SetColor.
            popup->close();
            SetColor(static_cast<COLORREF>(-1));
        });
        layout->addWidget(automatic);
    }
    auto* cells = new QGridLayout;
    cells->setSpacing(1);
    for (int i = 0; i < static_cast<int>(std::size(kPalette)); ++i) {
        const COLORREF colour = kPalette[i];
        auto* cell = new QToolButton(popup);
        cell->setIcon(Swatch(colour));
        cell->setAutoRaise(true);
        cell->setCheckable(true);
        // The cell of the current colour is shown checked; the automatic value -1 matches no cell.
        cell->setChecked(colour == m_color);
        cell->setProperty("colorref", static_cast<uint>(colour));
        // The tooltip lists the red, green and blue byte values in decimal.
        cell->setToolTip(QStringLiteral("%1, %2, %3").arg(colour & 0xFF).arg((colour >> 8) & 0xFF).arg(colour >> 16));
        QObject::connect(cell, &QToolButton::clicked, popup, [this, popup, colour] {
            popup->close();
            SetColor(colour);
        });
        // Eight cells per row, so palette entry 13 goes to row 1, column 5.
        cells->addWidget(cell, i / 8, i % 8);
    }
    layout->addLayout(cells);
    if (m_bOther) {
        auto* other = new QPushButton(QString::fromStdString(m_strOtherLabel), popup);
        QObject::connect(other, &QPushButton::clicked, popup, [this, popup, parent] {
            popup->close();
            // With the automatic colour chosen, the dialog starts from the automatic colour.
            const COLORREF start = m_color == static_cast<COLORREF>(-1) ? m_colorAutomatic : m_color;
            QColorDialog dialog(ColorOf(start), parent);
            // The class library's own dialog, not the platform's.
            dialog.setOption(QColorDialog::DontUseNativeDialog, m_bAltColorDlg != FALSE);
            // Only an accepted dialog changes the colour, and the chosen colour's alpha is
            // dropped.
            if (dialog.exec() == QDialog::Accepted) SetColor(RefOf(dialog.selectedColor()));
        });
        layout->addWidget(other);
    }
    popup->adjustSize();
    // The point is in the grid widget's coordinates, as the value button computes it, and is
    // mapped to the screen.
    popup->move(parent->mapToGlobal(QPoint(point.x, point.y)));
    popup->show();
}

void CMFCPropertyGridFileProperty::OnClickButton(CPoint)
{
    QFileDialog dialog(DialogParent(GetOwnerGrid()));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const QString value = QString::fromStdString(GetValue().TextValue());
    // Folder mode lets only a directory be chosen and starts at the current value.
    if (m_bIsFolder) {
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        dialog.setDirectory(value);
    } else {
        // An open dialog requires an existing file, while a save dialog takes any name.
        dialog.setAcceptMode(m_bOpenFileDialog ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
        dialog.setFileMode(m_bOpenFileDialog ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        dialog.setDefaultSuffix(QString::fromStdString(m_strDefExt));
        const QStringList filters = NameFilters(m_strFilter);
        if (!filters.isEmpty()) dialog.setNameFilters(filters);
        // The current value is preselected when there is one.
        if (!value.isEmpty()) dialog.selectFile(value);
    }
    // Cancelling, or accepting with nothing selected, keeps the value.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    SetValue(COleVariant(dialog.selectedFiles().first().toStdString().c_str()));
}
