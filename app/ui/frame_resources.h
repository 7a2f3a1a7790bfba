// The main frame's resources: the resource ids of the program, its frame commands, the two menus,
// the accelerator table and the tool bar.
#pragma once

#include <vector>

#include "frame_wnd.h"

namespace quorel {

enum ProgramResourceId : unsigned {
  IDD_ABOUTBOX = 100,
  IDR_WORKSPACE_MENU = 103,  // the workspace's menu and document string
  IDR_MAIN_FRAME = 128,      // the frame's menu, accelerators, tool bar, icon and document string
  IDR_HTML_STARTPAGE = 199,
};

enum FrameCommandId : unsigned {
  ID_CONTROL_PANEL = 32772,
  ID_START_PAGE = 32774,
  ID_PAGE_PREVIOUS = 32786,
  ID_PAGE_NEXT = 32787,
};

// Menu `id` (128 or 103); null for another id.
const MenuResource* FrameMenu(unsigned id);
// Accelerator table `id` (128); empty for another id.
std::vector<AcceleratorResource> FrameAccelerators(unsigned id);
// The buttons of tool bar 128 in order; ID_SEPARATOR stands for a gap.
const std::vector<unsigned>& FrameToolBarButtons();

}  // namespace quorel
