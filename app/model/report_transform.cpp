/*
 * Turns an XML result into an HTML report through an XSLT style sheet, and builds the page shown
 * in its place when the design failed. A transformation first installs its restrictions on the
 * processor, then parses both inputs, compiles the sheet, applies it, serializes the page in
 * memory and only then opens the output file. A failure before that last step therefore leaves an
 * existing report untouched. Each step reports through the same outcome, a success flag with a
 * message, and the library's objects are held by owning pointers so that every early return frees
 * them.
 */
#include "report_transform.h"

#include <fcntl.h>
#include <libxml/parser.h>
#include <libxslt/documents.h>
#include <libxslt/security.h>
#include <libxslt/transform.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "report_settings.h"

namespace quorel {
namespace {

// Neither entity substitution nor DTD loading: an external entity or DTD is never fetched. CDATA
// sections are merged into text, as the style sheet processor expects.
constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_NOCDATA;
// The options SafeDocLoader strips from what the processor asks for: entity substitution, and
// loading, defaulting from or validating against a DTD.
constexpr int kUnsafeParseOptions =
    XML_PARSE_NOENT | XML_PARSE_DTDLOAD | XML_PARSE_DTDATTR | XML_PARSE_DTDVALID;

struct DocFree {
  void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
using DocPtr = std::unique_ptr<xmlDoc, DocFree>;

struct ParserFree {
  void operator()(xmlParserCtxt* ctxt) const { xmlFreeParserCtxt(ctxt); }
};
using ParserPtr = std::unique_ptr<xmlParserCtxt, ParserFree>;

// Freeing a compiled sheet also frees the document it was compiled from, so that document must not
// have a second owner.
struct SheetFree {
  void operator()(xsltStylesheet* sheet) const { xsltFreeStylesheet(sheet); }
};
using SheetPtr = std::unique_ptr<xsltStylesheet, SheetFree>;

struct ContextFree {
  void operator()(xsltTransformContext* ctxt) const { xsltFreeTransformContext(ctxt); }
};
using ContextPtr = std::unique_ptr<xsltTransformContext, ContextFree>;

struct XmlCharFree {
  void operator()(xmlChar* text) const { xmlFree(text); }
};
using XmlCharPtr = std::unique_ptr<xmlChar, XmlCharFree>;

// A global because libxslt calls the loader through a plain function pointer. It is set only by
// SafeProcessing, and one such object may exist at a time: a nested one would save SafeDocLoader
// as its own predecessor, and the loader would then call itself without end.
xsltDocLoaderFunc g_previousLoader = nullptr;

// Imports, includes and document() go through the loader: the same loader, with our options in
// place of the processor's own (which substitute entities and load DTDs).
xmlDocPtr SafeDocLoader(const xmlChar* uri, xmlDictPtr dict, int options, void* ctxt, xsltLoadType type) {
  return g_previousLoader(uri, dict, (options & ~kUnsafeParseOptions) | kParseOptions, ctxt, type);
}

// For the length of one transformation: the safe loader, and security preferences that allow
// reading local files only. The processor keeps both in globals, so they are put back afterwards.
class SafeProcessing {
 public:
  // The previous default is fetched here, before the body installs the new one. When the
  // preferences cannot be allocated only the loader is replaced, and the caller must check Prefs()
  // and give up.
  SafeProcessing() : prefs_(xsltNewSecurityPrefs()), previousPrefs_(xsltGetDefaultSecurityPrefs()) {
    if (prefs_) {
      xsltSetSecurityPrefs(prefs_, XSLT_SECPREF_READ_NETWORK, xsltSecurityForbid);
      xsltSetSecurityPrefs(prefs_, XSLT_SECPREF_WRITE_NETWORK, xsltSecurityForbid);
      xsltSetSecurityPrefs(prefs_, XSLT_SECPREF_WRITE_FILE, xsltSecurityForbid);
      xsltSetSecurityPrefs(prefs_, XSLT_SECPREF_CREATE_DIRECTORY, xsltSecurityForbid);
      xsltSetDefaultSecurityPrefs(prefs_);
    }
    g_previousLoader = xsltDocDefaultLoader;
    xsltSetLoaderFunc(SafeDocLoader);
  }
  ~SafeProcessing() {
    xsltDocDefaultLoader = g_previousLoader;
    if (prefs_) {
      // The old default goes back before the free, or the global would be left pointing at
      // released preferences.
      xsltSetDefaultSecurityPrefs(previousPrefs_);
      xsltFreeSecurityPrefs(prefs_);
    }
  }
  SafeProcessing(const SafeProcessing&) = delete;
  SafeProcessing& operator=(const SafeProcessing&) = delete;

  xsltSecurityPrefsPtr Prefs() const { return prefs_; }

 private:
  xsltSecurityPrefsPtr prefs_;
  xsltSecurityPrefsPtr previousPrefs_;
};

void ReplaceAll(std::string& text, char from, char to) {
  for (char& c : text)
    if (c == from) c = to;
}

// Makes text fit for HTML content or a quoted attribute. Each character is looked at once, so the
// ampersands this adds are not escaped again.
void AppendEscaped(std::string& out, const std::string& text) {
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
}

}  // namespace

const char* ReportStyleSheetName(int32_t reportLanguage) {
  // Any value but Chinese takes the English sheet, Japanese included.
  return reportLanguage == kReportLanguageChinese ? kChineseReportStyleSheet : kEnglishReportStyleSheet;
}

std::string ReportHtmlPath(const std::string& projectFolder, const std::string& title) {
  std::string path = projectFolder;
  ReplaceAll(path, '\\', '/');
  if (path.empty() || path.back() != '/') path += '/';
  return path + title + ".html";
}

// Expects an errno value saved right after the failing call, since later calls may overwrite
// errno. Codes without a case, such as the EINVAL of a target that is not a regular file, get the
// general message.
std::string FileErrorMessage(int error, const std::string& path) {
  switch (error) {
    case ENOENT:
    case ENOTDIR: return path + " could not be created: its folder was not found.";
    case EACCES:
    case EPERM:
    case EROFS: return "Access to " + path + " was denied.";
    case EISDIR: return path + " could not be written: it is a folder.";
    case ENOSPC:
    case EDQUOT: return "The disk is full while writing " + path + ".";
    case EMFILE:
    case ENFILE: return path + " could not be opened because there are too many open files.";
    default: return "An error occurred while writing " + path + ".";
  }
}

ReportOutcome WriteReportFile(const std::string& path, const std::string& text) {
  // Non-blocking only for the open: a named pipe without a reader is refused instead of hanging.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0666);
  if (fd < 0) return {false, FileErrorMessage(errno, path)};
  int error = 0;
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    // Kept in a local because the close below may change errno.
    error = errno;
  } else if (!S_ISREG(st.st_mode)) {
    error = EINVAL;
  } else {
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    size_t done = 0;
    // A write may take only part of the text, so the loop goes on from what was accepted; an
    // interrupted call is repeated from the same place. An empty text skips the loop and leaves an
    // empty file.
    while (done < text.size()) {
      const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
      if (n < 0) {
        if (errno == EINTR) continue;
        error = errno;
        break;
      }
      done += static_cast<size_t>(n);
    }
  }
  // Some file systems report a failed write only at close, so its result counts too, but it does
  // not replace an earlier error.
  if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
  if (error != 0) return {false, FileErrorMessage(error, path)};
  return {true, std::string()};
}

ReportOutcome TransformXmlToHtml(const std::string& xmlPath, const std::string& xslPath,
                                 const std::string& htmlPath) {
  // Must come first: compiling the sheet already loads its imports and includes through the global
  // loader. Being declared first it is also destroyed last, after the context that uses its
  // preferences.
  SafeProcessing safe;
  if (!safe.Prefs()) return {false, kFailedToTransformReport};

  ParserPtr xmlParser(xmlNewParserCtxt());
  if (!xmlParser) return {false, kFailedToCreateXmlFile};
  DocPtr xml(xmlCtxtReadFile(xmlParser.get(), xmlPath.c_str(), nullptr, kParseOptions));
  if (!xml) return {false, kFailedToLoadXmlDomFile};

  ParserPtr xslParser(xmlNewParserCtxt());
  if (!xslParser) return {false, kFailedToCreateXslDomFile};
  DocPtr sheetDoc(xmlCtxtReadFile(xslParser.get(), xslPath.c_str(), nullptr, kParseOptions));
  if (!sheetDoc) return {false, kFailedToLoadXslFile};
  // On success the compiled sheet owns its document; on failure it is still ours.
  SheetPtr sheet(xsltParseStylesheetDoc(sheetDoc.get()));
  if (!sheet) return {false, kFailedToLoadXslFile};
  // Released only once the sheet exists; keeping it would free the document twice.
  sheetDoc.release();

  ContextPtr ctxt(xsltNewTransformContext(sheet.get(), xml.get()));
  if (!ctxt) return {false, kFailedToTransformReport};
  // Compiling the sheet goes by the default preferences, the run by those of its context, so they
  // are set here as well.
  xsltSetCtxtSecurityPrefs(safe.Prefs(), ctxt.get());
  DocPtr page(xsltApplyStylesheetUser(sheet.get(), xml.get(), nullptr, nullptr, nullptr, ctxt.get()));
  // A page alone does not prove success: a sheet that ends itself with a terminating xsl:message
  // can still leave a partial result, which the state reveals.
  if (!page || ctxt->state != XSLT_STATE_OK) return {false, kFailedToTransformReport};

  // The report is UTF-8 whatever the sheet's xsl:output says; the serializer then writes the
  // matching charset into the page's head.
  if (sheet->encoding) xmlFree(sheet->encoding);
  // Must be a copy from the library's allocator, because freeing the sheet frees this text too.
  sheet->encoding = xmlStrdup(reinterpret_cast<const xmlChar*>("UTF-8"));
  xmlChar* text = nullptr;
  int length = 0;
  if (xsltSaveResultToString(&text, &length, page.get(), sheet.get()) != 0) {
    xmlFree(text);
    return {false, kFailedToTransformReport};
  }
  XmlCharPtr owned(text);
  std::string html;
  // An empty result may come back as a null text with length 0; it is written as an empty file.
  if (text && length > 0) html.assign(reinterpret_cast<const char*>(text), static_cast<size_t>(length));
  return WriteReportFile(htmlPath, html);
}

std::string DesignFailedPage(const std::string& engineMessage) {
  std::string page =
      "<!DOCTYPE html>\n"
      "<html>\n<head>\n<meta charset=\"UTF-8\">\n<title>Design failed</title>\n"
      "<style>\n"
      "body { font-family: sans-serif; margin: 24px; }\n"
      "h1 { font-size: 18px; }\n"
      ".message { white-space: pre-wrap; border-left: 3px solid #c00000; padding-left: 8px; }\n"
      "</style>\n</head>\n<body>\n"
      "<h1>The design failed</h1>\n"
      "<p>No report was made. The design engine gave this message:</p>\n"
      "<p class=\"message\">";
  // Escaped so that markup characters in the message show as text; the pre-wrap style keeps its
  // line breaks.
  AppendEscaped(page, engineMessage);
  page += "</p>\n</body>\n</html>\n";
  return page;
}

}  // namespace quorel
