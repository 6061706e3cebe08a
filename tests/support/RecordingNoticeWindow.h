#pragma once

#include "tests/support/CallLog.h"

#include "game/ui/NoticeWindow.h"

// Logs the message of the notice window.
class RecordingNoticeWindow : public NoticeWindow {
public:
    explicit RecordingNoticeWindow(CallLog* log) : log(log) {}

    void notice_setting(const std::string& notice, std::function<void()> action) override;

    CallLog* log;
};
