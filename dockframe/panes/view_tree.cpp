#include "dockframe/panes/view_tree.h"

CViewTree::CViewTree() = default;

CViewTree::~CViewTree() = default;

BEGIN_MESSAGE_MAP(CViewTree, CTreeCtrl)
END_MESSAGE_MAP()
