// The modal questions of the program: a message box and the name query.
// The windows give the Qt boxes; tests give a recorder that answers in advance.
#pragma once

#include <optional>
#include <string>

namespace nopsa {

class TDialogit {
 public:
  virtual ~TDialogit() = default;
  // A modal box: the application title as caption, no icon, the text, one "OK".
  // The text is UTF-8 and keeps the program's line breaks as LF CR.
  virtual void Viesti(const std::string& teksti) = 0;
  // The name query for a best list. oletus and the result are Windows-1252
  // bytes, like the lists; no value means the user refused.
  virtual std::optional<std::string> KysyNimi(const std::string& oletus) = 0;
};

}  // namespace nopsa
