#include "classlib/framex/customize_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QToolBar>

#include "classlib/frame/cframewnd.h"
#include "classlib/framex/cmfctoolbar.h"
#include "classlib/framex/messages_ex.h"
#include "classlib/framex/toolbar_images.h"
#include "classlib/res/resource_set.h"

namespace {

// The command items of a menu resource, "&" markers and shortcut texts removed.
void AddCommands(QListWidget* list, const std::vector<MenuItem>& items)
{
    for (const MenuItem& item : items) {
        if (item.kind == MenuItem::Kind::Popup) {
            AddCommands(list, item.items);
        } else if (item.kind == MenuItem::Kind::Command && !item.grayed) {
            QString text = QString::fromStdString(item.text.substr(0, item.text.find('\t')));
            text.remove('&');
            if (list->findItems(text, Qt::MatchExactly).isEmpty()) list->addItem(text);
        }
    }
}

void FillToolBars(QListWidget* list, QMainWindow* window)
{
    list->clear();
    for (QToolBar* bar : window->findChildren<QToolBar*>(Qt::FindDirectChildrenOnly)) {
        if (window->toolBarArea(bar) == Qt::NoToolBarArea || !bar->toggleViewAction()->isVisible()) continue;
        auto* item = new QListWidgetItem(bar->windowTitle(), list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(bar->isVisible() ? Qt::Checked : Qt::Unchecked);
        item->setData(Qt::UserRole, QVariant::fromValue(static_cast<QObject*>(bar)));
    }
}

}  // namespace

CMFCToolBarsCustomizeDialog::CMFCToolBarsCustomizeDialog(CFrameWnd* pWndParentFrame, BOOL bAutoSetFromMenus, UINT,
                                                         void*)
    : m_pFrame(pWndParentFrame), m_bAutoSetFromMenus(bAutoSetFromMenus)
{
}

BOOL CMFCToolBarsCustomizeDialog::Create()
{
    auto* window = m_pFrame ? qobject_cast<QMainWindow*>(m_pFrame->GetWidget()) : nullptr;
    if (!window) {
        delete this;
        return FALSE;
    }
    m_dialog = new QDialog(window);
    m_dialog->setObjectName(QStringLiteral("afx_customize_dialog"));
    m_dialog->setAttribute(Qt::WA_DeleteOnClose);
    m_dialog->setWindowTitle(QStringLiteral("カスタマイズ"));
    QObject::connect(m_dialog, &QObject::destroyed, [this] { delete this; });

    auto* layout = new QGridLayout(m_dialog);
    auto* toolBars = new QListWidget(m_dialog);
    toolBars->setObjectName(QStringLiteral("toolbars"));
    FillToolBars(toolBars, window);
    QObject::connect(toolBars, &QListWidget::itemChanged, m_dialog, [](QListWidgetItem* item) {
        auto* bar = qobject_cast<QToolBar*>(item->data(Qt::UserRole).value<QObject*>());
        if (bar) bar->setVisible(item->checkState() == Qt::Checked);
    });
    layout->addWidget(new QLabel(QStringLiteral("ツール バー(&A):"), m_dialog), 0, 0);
    layout->addWidget(toolBars, 1, 0);

    if (m_bUserToolbars) {
        auto* create = new QPushButton(QStringLiteral("新規作成(&N)..."), m_dialog);
        create->setObjectName(QStringLiteral("new_toolbar"));
        CFrameWnd* frame = m_pFrame;
        QObject::connect(create, &QPushButton::clicked, m_dialog, [frame, toolBars, window] {
            if (frame->SendMessage(AFX_WM_CREATETOOLBAR, 0, 0) != 0) FillToolBars(toolBars, window);
        });
        layout->addWidget(create, 2, 0);
    }

    auto* commands = new QListWidget(m_dialog);
    commands->setObjectName(QStringLiteral("commands"));
    if (m_bAutoSetFromMenus) {
        for (const MenuResource& menu : AfxGetResourceSet().menus) AddCommands(commands, menu.items);
    }
    layout->addWidget(new QLabel(QStringLiteral("コマンド(&D):"), m_dialog), 0, 1);
    layout->addWidget(commands, 1, 1);

    // The user images, offered only when there are any.
    const CMFCToolBarImages* userImages = CMFCToolBar::GetUserImages();
    if (userImages && userImages->IsValid()) {
        auto* images = new QListWidget(m_dialog);
        images->setObjectName(QStringLiteral("user_images"));
        images->setViewMode(QListView::IconMode);
        const QImage& strip = *userImages->GetStrip();
        const SIZE size = userImages->GetImageSize();
        for (int i = 0; i < userImages->GetCount(); ++i) {
            new QListWidgetItem(QIcon(QPixmap::fromImage(strip.copy(i * size.cx, 0, size.cx, size.cy))), QString(),
                                images);
        }
        layout->addWidget(new QLabel(QStringLiteral("ユーザー定義のイメージ:"), m_dialog), 0, 2);
        layout->addWidget(images, 1, 2);
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, m_dialog);
    QObject::connect(buttons, &QDialogButtonBox::rejected, m_dialog, &QDialog::close);
    layout->addWidget(buttons, 3, 0, 1, 3);
    m_dialog->show();
    return TRUE;
}
