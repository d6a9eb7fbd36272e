#pragma once
// The maker's website and e-mail address that the welcome screen links to.
#include <string>

extern const char* const WebsiteAddress;
extern const char* const MailAddress;  // without "mailto:"

// The website in the reader's language: "/nl" for Dutch, "/es" for Spanish.
std::string WebsiteTarget(int language);
// What the website link shows: the address, with "/nl" in Dutch only.
std::string WebsiteShown(int language);
std::string MailTarget();
