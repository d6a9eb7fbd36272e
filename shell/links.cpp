/*
 * Builds the website and mail links from two constants; language 2 is the only one whose website
 * target differs from the text shown.
 */
#include "shell/links.h"

const char* const WebsiteAddress = "https://www.example.org/zanbor";
const char* const MailAddress = "zanbor@example.org";

std::string WebsiteTarget(int language) {
  if (language == 2) return std::string(WebsiteAddress) + "/es";
  return WebsiteShown(language);
}

std::string WebsiteShown(int language) {
  if (language == 3) return std::string(WebsiteAddress) + "/nl";
  return WebsiteAddress;
}

std::string MailTarget() { return std::string("mailto:") + MailAddress; }
