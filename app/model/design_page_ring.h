// The pages of the workspace in their order: the control panel caption that shows each, where the
// Previous and Next commands lead from each, and which caption each page's own previous and next
// buttons select. Every page change goes through the control panel by these captions, so that
// its selection always matches the page shown.
//
// Next runs round the ring Project Information, Project Setting, Feed Water Data, System
// Parameters, System Configuration, Report and back to Project Information; Previous stops at
// Project Information.
#pragma once

#include <cstdint>
#include <string_view>

namespace quorel {

// The page ids of the design pages view: page resources, and 0 for the report.
enum DesignPageId : int32_t {
  PAGE_REPORT = 0,
  PAGE_PROJECT_SETTING = 113,
  PAGE_SYSTEM_CONFIGURATION = 154,
  PAGE_PROJECT_INFORMATION = 200,
  PAGE_FEED_WATER_DATA = 201,
  PAGE_SYSTEM_PARAMETERS = 202,
};

// The control panel caption of a design page; null for any other id.
const char* DesignPageCaption(int32_t pageId);

// The caption the Next and Previous commands select from `pageId`; for an id that is no design
// page (-1 before the first page) both give "Project Information".
const char* NextPageCaption(int32_t pageId);
const char* PreviousPageCaption(int32_t pageId);

// The caption a page's previous or next button selects, by the button's element id (exact);
// null for an id that is no such button.
const char* PageButtonCaption(std::string_view buttonId);

}  // namespace quorel
