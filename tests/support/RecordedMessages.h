#pragma once

#include <QString>
#include <vector>

#include "platform/dialogs/MsgBox.h"

namespace velto {

// Records every message box instead of showing it, for as long as it lives.
struct RecordedMessage {
  QString prompt;
  int style = 0;
  QString title;
};

class RecordedMessages {
 public:
  RecordedMessages() {
    previous_ = SetMsgBoxHandler([this](const QString& prompt, int style, const QString& title) {
      messages.push_back({prompt, style, title});
    });
  }
  ~RecordedMessages() { SetMsgBoxHandler(std::move(previous_)); }
  RecordedMessages(const RecordedMessages&) = delete;
  RecordedMessages& operator=(const RecordedMessages&) = delete;

  std::vector<RecordedMessage> messages;

 private:
  MsgBoxHandler previous_;
};

}  // namespace velto
