/*
 * Keeps one process-wide table of command images. Each command gets a number the first time it
 * receives an image, and the shared CMFCToolBarImages collection is rebuilt from the whole list
 * after every change. Lookups go through that number, and menus get their icons by walking their
 * actions.
 */
#include "classlib/framex/command_images.h"

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QPixmap>
#include <map>
#include <vector>

#include "classlib/frame/menu_builder.h"
#include "classlib/framex/toolbar_images_access.h"

namespace {

constexpr int kImageWidth = 16;

// Kept as images: they may outlive the application object at exit, pixmaps
// may not. Never destroyed, for the same reason.
struct CommandImages {
    std::vector<QImage> images;  // by number
    std::map<UINT, int> numbers;  // command to number
    CMFCToolBarImages collection;
};

CommandImages& Images()
{
    // The object is created on the first call and reached through a function-local static pointer.
    static auto* images = new CommandImages;
    return *images;
}

}  // namespace

void AfxSetCommandImage(UINT nCmd, const QPixmap& image)
{
    CommandImages& all = Images();
    const auto it = all.numbers.find(nCmd);
    if (it != all.numbers.end()) {
        // Replacing a command's image keeps its number, so numbers already handed out stay valid.
        all.images[static_cast<std::size_t>(it->second)] = image.toImage();
    } else {
        // The new number is the list size before the push; for example, the third distinct command
        // gets number 2.
        all.numbers[nCmd] = static_cast<int>(all.images.size());
        all.images.push_back(image.toImage());
    }
    // The whole collection is rebuilt from every image on each call, not just the changed one.
    ToolBarImagesAccess::SetImages(all.collection, all.images, kImageWidth);
}

QPixmap AfxGetCommandImage(UINT nCmd)
{
    const int number = AfxGetCommandImageIndex(nCmd);
    // A negative number means the command has no image and yields a null pixmap.
    return number < 0 ? QPixmap() : QPixmap::fromImage(Images().images[static_cast<std::size_t>(number)]);
}

int AfxGetCommandImageIndex(UINT nCmd)
{
    const auto it = Images().numbers.find(nCmd);
    return it == Images().numbers.end() ? -1 : it->second;
}

CMFCToolBarImages& AfxGetSharedCommandImages()
{
    return Images().collection;
}

void AfxSetMenuImages(QMenu* menu)
{
    for (QAction* action : menu->actions()) {
        // Sub-menus are filled recursively, and the action that opens a sub-menu gets no icon
        // itself.
        if (QMenu* sub = action->menu()) {
            AfxSetMenuImages(sub);
            continue;
        }
        const QPixmap image = AfxGetCommandImage(AfxActionCommand(action));
        // A command without an image keeps whatever icon its action already had.
        if (!image.isNull()) action->setIcon(image);
    }
}
