/*
 * Answers which page caption belongs to a page or a button by searching two fixed tables. Pages
 * are looked up by id, but their neighbours are given as captions. The button table repeats
 * neighbours from the ring, so a change to the page order has to be made in both.
 */
#include "design_page_ring.h"

namespace quorel {
namespace {

constexpr const char kProjectInformation[] = "Project Information";
constexpr const char kProjectSetting[] = "Project Setting";
constexpr const char kFeedWaterData[] = "Feed Water Data";
constexpr const char kSystemParameters[] = "System Parameters";
constexpr const char kSystemConfiguration[] = "System Configuration";
constexpr const char kReport[] = "Report";

struct RingEntry {
  int32_t pageId;
  const char* caption;
  const char* previous;
  const char* next;
};

// The ring is closed in one direction only: Report leads on to Project Information, while the page
// before Project Information is that page itself.
constexpr RingEntry kRing[] = {
    {PAGE_PROJECT_INFORMATION, kProjectInformation, kProjectInformation, kProjectSetting},
    {PAGE_PROJECT_SETTING, kProjectSetting, kProjectInformation, kFeedWaterData},
    {PAGE_FEED_WATER_DATA, kFeedWaterData, kProjectSetting, kSystemParameters},
    {PAGE_SYSTEM_PARAMETERS, kSystemParameters, kFeedWaterData, kSystemConfiguration},
    {PAGE_SYSTEM_CONFIGURATION, kSystemConfiguration, kSystemParameters, kReport},
    {PAGE_REPORT, kReport, kSystemConfiguration, kProjectInformation},
};

struct PageButton {
  const char* id;
  const char* caption;
};

constexpr PageButton kPageButtons[] = {
    {"fpinext", kProjectSetting},
    {"funitprev", kProjectInformation},
    {"funitnext", kFeedWaterData},
    {"ffwdprev", kProjectSetting},
    {"ffwdnext", kSystemParameters},
    {"sysparamprev", kFeedWaterData},
    {"sysparamnext", kSystemConfiguration},
    {"syscfgprev", kSystemParameters},
    {"syscfgnext", kReport},
};

// The result points into the constant table, so it stays valid for the whole run.
const RingEntry* FindPage(int32_t pageId) {
  for (const RingEntry& e : kRing)
    if (e.pageId == pageId) return &e;
  return nullptr;
}

}  // namespace

// An unknown id gives null here, whereas the next and previous lookups fall back to Project
// Information.
const char* DesignPageCaption(int32_t pageId) {
  const RingEntry* e = FindPage(pageId);
  return e ? e->caption : nullptr;
}

const char* NextPageCaption(int32_t pageId) {
  const RingEntry* e = FindPage(pageId);
  return e ? e->next : kProjectInformation;
}

const char* PreviousPageCaption(int32_t pageId) {
  const RingEntry* e = FindPage(pageId);
  return e ? e->previous : kProjectInformation;
}

// The id must match exactly, case included; null means the button is not one of the table's.
const char* PageButtonCaption(std::string_view buttonId) {
  for (const PageButton& b : kPageButtons)
    if (buttonId == b.id) return b.caption;
  return nullptr;
}

}  // namespace quorel
