// The program's icon and the pictures of its tool bar buttons, drawn at run time.
#pragma once

#include <QIcon>

namespace quorel {

QIcon ProgramIcon();
// The button picture of a tool bar command (16 by 15 pixels); null for a command without one.
QIcon ToolBarIcon(unsigned commandId);

}  // namespace quorel
