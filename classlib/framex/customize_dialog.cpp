/*
 * Builds the modeless customisation dialog over a frame's QMainWindow: a commands page whose list
 * drags command ids onto tool bars, a tool-bars page to show, hide, make, rename, delete and reset
 * bars, an images page only when user images exist, and an options page. Each helper in the
 * anonymous namespace fills one page or list. Item data under kCommandRole holds a command id, or
 * a category's list of ids; under kBarRole it holds a bar's QToolBar or a button's index. Create
 * wires the pages to one shared refresh lambda that rebuilds every bar list from the frame, and
 * the dialog object deletes itself when its QDialog is destroyed.
 */
#include "classlib/framex/customize_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "classlib/app/cwinapp.h"
#include "classlib/frame/cdoctemplate.h"
#include "classlib/frame/cframewnd.h"
#include "classlib/framex/cmdiframewndex.h"
#include "classlib/framex/cmfctoolbar.h"
#include "classlib/framex/command_images.h"
#include "classlib/framex/command_names.h"
#include "classlib/framex/messages_ex.h"
#include "classlib/framex/toolbar_customizing.h"
#include "classlib/framex/toolbar_images.h"
#include "classlib/wnd/cwnd_internal.h"

namespace {

// Data role of a command item's id, and of a category item's list of ids.
constexpr int kCommandRole = Qt::UserRole;
// Data role of a tool-bar item's QToolBar pointer, or of a button item's index on its bar; each
// list uses only one of the two meanings.
constexpr int kBarRole = Qt::UserRole + 1;

// The command list: its items drag their command ids onto the tool bars.
class CommandList : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    // Only the first dragged item counts: its id goes out as decimal text under kCommandMimeType,
    // so id 57600 becomes the bytes "57600".
    QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override
    {
        // With no items there is no data, and Qt starts no drag.
        if (items.isEmpty()) return nullptr;
        auto* data = new QMimeData;
        data->setData(kCommandMimeType, QByteArray::number(items.front()->data(kCommandRole).toUInt()));
        return data;
    }
};

// Adds OK and Cancel wired to accept and reject; the caller still has to place the box in a
// layout.
QDialogButtonBox* OkCancel(QDialog* dialog)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

// Asks for a tool bar's name (window modal, so the frame keeps running);
// onName gets a name that is not empty.
void AskName(QWidget* parent, const QString& name, std::function<void(const std::string&)> onName)
{
    // Deleted when it closes, so every call builds a fresh prompt and none is reused.
    auto* prompt = new QDialog(parent);
    prompt->setObjectName(QStringLiteral("afx_toolbar_name"));
    prompt->setAttribute(Qt::WA_DeleteOnClose);
    prompt->setWindowTitle(QStringLiteral("ツール バー名"));
    auto* layout = new QVBoxLayout(prompt);
    layout->addWidget(new QLabel(QStringLiteral("ツール バー名:"), prompt));
    auto* edit = new QLineEdit(name, prompt);
    edit->selectAll();
    layout->addWidget(edit);
    QDialogButtonBox* buttons = OkCancel(prompt);
    layout->addWidget(buttons);
    // OK is disabled while the text is blank or only whitespace.
    QObject::connect(edit, &QLineEdit::textChanged, buttons, [buttons](const QString& text) {
        buttons->button(QDialogButtonBox::Ok)->setEnabled(!text.trimmed().isEmpty());
    });
    // onName runs only on accept, with the trimmed text; the callback is moved into the lambda, so
    // the prompt owns it.
    QObject::connect(prompt, &QDialog::accepted, prompt,
                     [edit, onName = std::move(onName)] { onName(edit->text().trimmed().toStdString()); });
    // show returns at once and only the parent chain is blocked, so callers get the name later
    // through onName, never as a return value.
    prompt->setWindowModality(Qt::WindowModal);
    prompt->show();
}

// Adds an item showing the command's text and image, with the id stored under kCommandRole.
QListWidgetItem* CommandItem(UINT id, QListWidget* list)
{
    auto* item = new QListWidgetItem(AfxCommandText(id), list);
    QPixmap image = AfxGetCommandImage(id);
    if (image.isNull()) {
        // A blank image keeps the texts of the list in one column.
        image = QPixmap(list->iconSize().isValid() ? list->iconSize() : QSize(16, 16));
        image.fill(Qt::transparent);
    }
    item->setIcon(image);
    item->setData(kCommandRole, id);
    return item;
}

// The menus that the frame shows: its own and those of the document templates.
std::vector<UINT> FrameMenus(const CFrameWnd* frame)
{
    // The frame's own resource comes first, then each template's in the application's order; an id
    // shared by several templates is listed once per template, and with no application only the
    // frame's is listed.
    std::vector<UINT> menus{frame->GetResourceId()};
    if (const CWinApp* app = AfxGetApp()) {
        for (const CDocTemplate* doc : app->GetDocTemplates()) menus.push_back(doc->GetResourceId());
    }
    return menus;
}

// Builds the commands page: categories on the left, their commands on the right, refilled whenever
// the current category changes.
QWidget* CommandsPage(const CFrameWnd* frame, bool fromMenus)
{
    auto* page = new QWidget;
    auto* layout = new QGridLayout(page);
    auto* categories = new QListWidget(page);
    categories->setObjectName(QStringLiteral("categories"));
    auto* commands = new CommandList(page);
    commands->setObjectName(QStringLiteral("commands"));
    commands->setDragEnabled(true);
    commands->setDragDropMode(QAbstractItemView::DragOnly);
    commands->setDefaultDropAction(Qt::CopyAction);
    commands->setIconSize(QSize(16, 16));
    layout->addWidget(new QLabel(QStringLiteral("ツール バーにコマンドを追加するには、分類を選んでから、"
                                                "コマンドをこのダイアログ ボックスからツール バーにドラッグします。"),
                                 page),
                      0, 0, 1, 2);
    // The label just added sits at cell (0, 0); word wrap keeps the long text within the two
    // columns.
    qobject_cast<QLabel*>(layout->itemAtPosition(0, 0)->widget())->setWordWrap(true);
    layout->addWidget(new QLabel(QStringLiteral("分類:"), page), 1, 0);
    layout->addWidget(new QLabel(QStringLiteral("コマンド:"), page), 1, 1);
    layout->addWidget(categories, 2, 0);
    layout->addWidget(commands, 2, 1);
    // The commands column gets twice the stretch of the categories column.
    layout->setColumnStretch(1, 2);

    // Only an extended MDI frame has a pane-menu entry to pass on; any other frame passes 0.
    const auto* frameEx = dynamic_cast<const CMDIFrameWndEx*>(frame);
    // Without fromMenus both lists stay empty.
    const std::vector<CommandCategory> found =
        fromMenus ? AfxCommandCategories(FrameMenus(frame), frameEx ? frameEx->GetPaneMenuEntry() : 0)
                  : std::vector<CommandCategory>{};
    for (const CommandCategory& category : found) {
        auto* item = new QListWidgetItem(category.name, categories);
        QVariantList ids;
        for (const UINT id : category.commands) ids << id;
        // The ids are kept on the category item as a QVariantList, which the row handler below
        // reads back.
        item->setData(kCommandRole, ids);
    }
    // The list is cleared first so no command of the previous category stays; row -1, when there
    // is no current category, leaves it empty.
    QObject::connect(categories, &QListWidget::currentRowChanged, commands, [categories, commands](int row) {
        commands->clear();
        if (row < 0) return;
        for (const QVariant& id : categories->item(row)->data(kCommandRole).toList()) CommandItem(id.toUInt(), commands);
    });
    // The handler is already connected, so selecting row 0 fills the commands list straight away.
    if (categories->count() > 0) categories->setCurrentRow(0);
    return page;
}

// Maps a tool-bars list item back to its bar through the stored QToolBar; a null item gives
// nullptr.
CMFCToolBar* BarOf(const QListWidgetItem* item)
{
    return item ? AfxToolBarOf(qobject_cast<QToolBar*>(item->data(kBarRole).value<QObject*>())) : nullptr;
}

// Rebuilds the list from the window's direct-child tool bars, one checkable item per bar.
void FillToolBars(QListWidget* list, QMainWindow* window)
{
    // Blocking signals keeps itemChanged from changing the bars' visibility while check states are
    // set, and keeps currentRowChanged quiet, so callers update the buttons themselves.
    const QSignalBlocker quiet(list);
    const int row = list->currentRow();
    list->clear();
    for (QToolBar* bar : window->findChildren<QToolBar*>(Qt::FindDirectChildrenOnly)) {
        // Bars not placed in the window and bars whose toggle action is hidden are left out.
        if (window->toolBarArea(bar) == Qt::NoToolBarArea || !bar->toggleViewAction()->isVisible()) continue;
        auto* item = new QListWidgetItem(AfxDisplayText(bar->windowTitle().toStdString()), list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // isVisibleTo checks visibility relative to the window, so a bar counts as shown even
        // while the window itself is hidden.
        item->setCheckState(bar->isVisibleTo(window) ? Qt::Checked : Qt::Unchecked);
        item->setData(kBarRole, QVariant::fromValue(static_cast<QObject*>(bar)));
    }
    // The same row again; at first (and after the last row went) the first bar.
    list->setCurrentRow(std::min(std::max(row, 0), list->count() - 1));
}

// Items with id 0 are skipped and a null bar leaves the list empty; each item keeps its index on
// the bar, so with ids 10, 0, 20 the rows 0 and 1 hold indices 0 and 2.
void FillButtons(QListWidget* list, CMFCToolBar* bar)
{
    list->clear();
    for (int i = 0; bar && i < bar->GetCount(); ++i) {
        const UINT id = bar->GetItemID(i);
        if (id == 0) continue;
        QListWidgetItem* item = CommandItem(id, list);
        // A user image (index 0 or more) replaces the command's own image.
        if (bar->GetButtonUserImage(i) >= 0) item->setIcon(AfxUserImage(bar->GetButtonUserImage(i)));
        item->setData(kBarRole, i);
    }
}

// Options that apply to all of the frame's tool bars at once.
QWidget* OptionsPage(QMainWindow* window, UINT flags)
{
    // Each box starts from the first bar's state, and each toggle applies to the bars fetched at
    // that moment, so bars made after the dialog opened are included.
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    const std::vector<CMFCToolBar*> bars = AfxFrameToolBars(window);
    const CMFCToolBar* first = bars.empty() ? nullptr : bars.front();
    // The outer lambda captures by reference and runs only inside this function; the inner handler
    // copies window and apply because it outlives the call.
    auto option = [&](const char* name, const QString& text, bool on, void (*apply)(CMFCToolBar&, bool)) {
        auto* box = new QCheckBox(text, page);
        box->setObjectName(QLatin1String(name));
        box->setChecked(on);
        QObject::connect(box, &QCheckBox::toggled, page, [window, apply](bool checked) {
            for (CMFCToolBar* bar : AfxFrameToolBars(window)) apply(*bar, checked);
        });
        layout->addWidget(box);
    };
    // With no bars the box starts unchecked.
    option("show_tooltips", QStringLiteral("ツール バーにヒントを表示する"), first && AfxToolBarShowsTooltips(*first),
           AfxSetToolBarTooltips);
    if (flags & AFX_CUSTOMIZE_TEXT_LABELS) {
        option("text_labels", QStringLiteral("ボタンの下にテキスト ラベルを表示する"),
               first && AfxToolBarShowsTextLabels(*first), AfxSetToolBarTextLabels);
    }
    layout->addStretch();
    return page;
}

}  // namespace

// The custom-pages argument is ignored.
CMFCToolBarsCustomizeDialog::CMFCToolBarsCustomizeDialog(CFrameWnd* pWndParentFrame, BOOL bAutoSetFromMenus,
                                                         UINT uiFlags, void*)
    : m_pFrame(pWndParentFrame), m_bAutoSetFromMenus(bAutoSetFromMenus), m_uiFlags(uiFlags)
{
}

BOOL CMFCToolBarsCustomizeDialog::Create()
{
    // Without a frame or a QMainWindow the object deletes itself before returning FALSE, so the
    // caller must not use it after a FALSE return.
    auto* window = m_pFrame ? qobject_cast<QMainWindow*>(WidgetOf(m_pFrame)) : nullptr;
    if (!window) {
        delete this;
        return FALSE;
    }
    auto* dialog = new QDialog(window);
    dialog->setObjectName(QStringLiteral("afx_customize_dialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(QStringLiteral("カスタマイズ"));
    // WA_DeleteOnClose destroys the dialog on close, which deletes this object; nothing may use
    // this after the dialog is gone.
    QObject::connect(dialog, &QObject::destroyed, [this] { delete this; });
    auto* layout = new QVBoxLayout(dialog);
    auto* pages = new QTabWidget(dialog);
    pages->setObjectName(QStringLiteral("pages"));
    layout->addWidget(pages);
    pages->addTab(CommandsPage(m_pFrame, m_bAutoSetFromMenus != FALSE), QStringLiteral("コマンド"));

    // Tool bars.
    auto* barsPage = new QWidget;
    auto* barsLayout = new QGridLayout(barsPage);
    auto* toolBars = new QListWidget(barsPage);
    toolBars->setObjectName(QStringLiteral("toolbars"));
    barsLayout->addWidget(new QLabel(QStringLiteral("ツール バー:"), barsPage), 0, 0);
    // The list fills rows 1 to 6 of column 0, the buttons rows 1 to 4 of column 1, and row 6 takes
    // the spare height.
    barsLayout->addWidget(toolBars, 1, 0, 6, 1);
    auto addButton = [&](const char* name, const QString& text, int row) {
        auto* button = new QPushButton(text, barsPage);
        button->setObjectName(QLatin1String(name));
        barsLayout->addWidget(button, row, 1);
        return button;
    };
    // The New button exists only when EnableUserDefinedToolbars was called before Create;
    // otherwise create is null and no handler is connected for it.
    QPushButton* create = m_bUserToolbars ? addButton("new_toolbar", QStringLiteral("新規作成(&N)..."), 1) : nullptr;
    QPushButton* rename = addButton("rename_toolbar", QStringLiteral("名前の変更(&E)..."), 2);
    QPushButton* remove = addButton("delete_toolbar", QStringLiteral("削除(&D)"), 3);
    QPushButton* reset = addButton("reset_toolbar", QStringLiteral("リセット(&R)"), 4);
    barsLayout->setRowStretch(6, 1);
    pages->addTab(barsPage, QStringLiteral("ツール バー"));

    auto* frameEx = dynamic_cast<CMDIFrameWndEx*>(m_pFrame);
    // Rename and delete need a user-defined bar of an extended MDI frame; reset needs a bar with a
    // resource id that is not locked.
    auto updateButtons = [toolBars, rename, remove, reset, frameEx] {
        CMFCToolBar* bar = BarOf(toolBars->currentItem());
        const bool user = bar && frameEx && frameEx->IsUserDefinedToolbar(bar);
        rename->setEnabled(user);
        remove->setEnabled(user);
        reset->setEnabled(bar && bar->GetResourceID() != 0 && !bar->IsLocked());
    };
    QObject::connect(toolBars, &QListWidget::currentRowChanged, dialog, updateButtons);
    // Only the user's checks reach this handler, because FillToolBars blocks signals while it sets
    // check states.
    QObject::connect(toolBars, &QListWidget::itemChanged, dialog, [](QListWidgetItem* item) {
        auto* bar = qobject_cast<QToolBar*>(item->data(kBarRole).value<QObject*>());
        if (bar) bar->setVisible(item->checkState() == Qt::Checked);
    });

    // User images, offered only when there are any.
    QComboBox* imageBars = nullptr;
    QListWidget* buttons = nullptr;
    // Without a valid user image set there is no images page, and imageBars and buttons stay null;
    // refresh relies on that.
    const CMFCToolBarImages* userImages = CMFCToolBar::GetUserImages();
    if (userImages && userImages->IsValid()) {
        auto* imagePage = new QWidget;
        auto* imageLayout = new QGridLayout(imagePage);
        imageBars = new QComboBox(imagePage);
        imageBars->setObjectName(QStringLiteral("image_toolbars"));
        buttons = new QListWidget(imagePage);
        buttons->setObjectName(QStringLiteral("buttons"));
        buttons->setIconSize(QSize(16, 16));
        auto* images = new QListWidget(imagePage);
        images->setObjectName(QStringLiteral("user_images"));
        images->setViewMode(QListView::IconMode);
        images->setMovement(QListView::Static);
        images->setResizeMode(QListView::Adjust);
        images->setUniformItemSizes(true);
        // Item rows match image indices, so images->currentRow() is the index passed to
        // SetButtonUserImage.
        for (int i = 0; i < userImages->GetCount(); ++i) new QListWidgetItem(QIcon(AfxUserImage(i)), QString(), images);
        auto* assign = new QPushButton(QStringLiteral("割り当て(&A)"), imagePage);
        assign->setObjectName(QStringLiteral("assign_image"));
        auto* ownImage = new QPushButton(QStringLiteral("既定のイメージ(&F)"), imagePage);
        ownImage->setObjectName(QStringLiteral("default_image"));
        imageLayout->addWidget(new QLabel(QStringLiteral("ツール バー:"), imagePage), 0, 0);
        imageLayout->addWidget(imageBars, 1, 0);
        imageLayout->addWidget(new QLabel(QStringLiteral("ボタン:"), imagePage), 2, 0);
        imageLayout->addWidget(buttons, 3, 0, 2, 1);
        imageLayout->addWidget(new QLabel(QStringLiteral("ユーザー定義のイメージ:"), imagePage), 0, 1);
        imageLayout->addWidget(images, 1, 1, 3, 2);
        imageLayout->addWidget(assign, 4, 1);
        imageLayout->addWidget(ownImage, 4, 2);
        imageLayout->setColumnStretch(1, 1);
        imageLayout->setColumnStretch(2, 1);
        pages->addTab(imagePage, QStringLiteral("イメージ"));

        auto barOfCombo = [imageBars] {
            return AfxToolBarOf(qobject_cast<QToolBar*>(imageBars->currentData().value<QObject*>()));
        };
        // Picking another bar in the combo refills its buttons.
        QObject::connect(imageBars, &QComboBox::currentIndexChanged, buttons,
                         [buttons, barOfCombo] { FillButtons(buttons, barOfCombo()); });
        // own resets the button to its default image with -1; otherwise the selected user image is
        // assigned, which needs a selected image as well as a bar and a button.
        auto setImage = [buttons, images, barOfCombo](bool own) {
            CMFCToolBar* bar = barOfCombo();
            QListWidgetItem* button = buttons->currentItem();
            if (!bar || !button || (!own && images->currentRow() < 0)) return;
            // FillButtons clears the list, so the row is saved here and selected again afterwards.
            const int row = buttons->currentRow();
            // The button's index on the bar is taken from kBarRole, not from the list row.
            bar->SetButtonUserImage(button->data(kBarRole).toInt(), own ? -1 : images->currentRow());
            FillButtons(buttons, bar);
            buttons->setCurrentRow(row);
        };
        QObject::connect(assign, &QPushButton::clicked, buttons, [setImage] { setImage(false); });
        QObject::connect(ownImage, &QPushButton::clicked, buttons, [setImage] { setImage(true); });
    }

    // Every list of tool bars follows the frame's bars.
    auto refresh = [toolBars, window, imageBars, updateButtons] {
        FillToolBars(toolBars, window);
        updateButtons();
        if (!imageBars) return;
        {
            const QSignalBlocker quiet(imageBars);
            // The current bar is read before clear erases it.
            QObject* current = imageBars->currentData().value<QObject*>();
            imageBars->clear();
            for (CMFCToolBar* bar : AfxFrameToolBars(window)) {
                if (bar->IsLocked()) continue;
                imageBars->addItem(AfxDisplayText(bar->GetWindowText()),
                                   QVariant::fromValue(static_cast<QObject*>(WidgetOf(bar))));
            }
            // findData gives -1 when the bar is gone or nothing was selected, and that falls back
            // to index 0.
            imageBars->setCurrentIndex(std::max(0, imageBars->findData(QVariant::fromValue(current))));
        }
        // The combo's signals were blocked during the rebuild; this single emit refills the
        // buttons even when the index stays the same, for example the same bar at index 0 before
        // and after.
        emit imageBars->currentIndexChanged(imageBars->currentIndex());
    };
    refresh();

    // The handlers capture the frame pointer itself rather than this.
    CFrameWnd* frame = m_pFrame;
    if (create) {
        QObject::connect(create, &QPushButton::clicked, dialog, [dialog, frame, refresh, toolBars, frameEx] {
            // next is one more than the count of consecutive user bars from index 0: with bars at
            // indices 0 and 1, next is 3; without an extended frame it stays 1.
            int next = 1;
            while (frameEx && frameEx->GetUserToolBarByIndex(next - 1)) ++next;
            AskName(dialog, QStringLiteral("ユーザー定義 %1").arg(next),
                    [dialog = QPointer<QDialog>(dialog), frame, refresh, toolBars](const std::string& name) {
                        if (!dialog) return;
                        // The name's buffer is valid only while this callback runs.
                        const LRESULT made = frame->SendMessage(AFX_WM_CREATETOOLBAR, 0,
                                                                reinterpret_cast<LPARAM>(name.c_str()));
                        refresh();
                        // A nonzero result means a bar was made, and the last row is selected.
                        if (made != 0) toolBars->setCurrentRow(toolBars->count() - 1);
                    });
        });
    }
    QObject::connect(rename, &QPushButton::clicked, dialog, [dialog, toolBars, refresh] {
        CMFCToolBar* bar = BarOf(toolBars->currentItem());
        if (!bar) return;
        // The prompt starts with the bar's current name.
        AskName(dialog, QString::fromStdString(bar->GetWindowText()),
                [dialog = QPointer<QDialog>(dialog), bar, refresh](const std::string& name) {
                    if (!dialog) return;
                    bar->SetWindowText(name);
                    refresh();
                });
    });
    // The list is rebuilt only when DeleteToolBar reports success.
    QObject::connect(remove, &QPushButton::clicked, dialog, [toolBars, frameEx, refresh] {
        CMFCToolBar* bar = BarOf(toolBars->currentItem());
        if (bar && frameEx && frameEx->DeleteToolBar(bar)) refresh();
    });
    QObject::connect(reset, &QPushButton::clicked, dialog, [toolBars, refresh] {
        CMFCToolBar* bar = BarOf(toolBars->currentItem());
        // Nothing is refreshed when RestoreOriginalState fails.
        if (bar && bar->RestoreOriginalState()) refresh();
    });

    pages->addTab(OptionsPage(window, m_uiFlags), QStringLiteral("オプション"));

    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    close->button(QDialogButtonBox::Close)->setText(QStringLiteral("閉じる"));
    // Close maps to close(), which under WA_DeleteOnClose destroys the dialog and with it this
    // object.
    QObject::connect(close, &QDialogButtonBox::rejected, dialog, &QDialog::close);
    layout->addWidget(close);
    // The dialog is modeless: Create returns TRUE while it stays open.
    dialog->show();
    return TRUE;
}
