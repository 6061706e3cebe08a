/*
 * Runs the real notice setup, then logs the message without its action.
 */
#include "tests/support/RecordingNoticeWindow.h"

#include <utility>

void RecordingNoticeWindow::notice_setting(const std::string& notice, std::function<void()> action)
{
    NoticeWindow::notice_setting(notice, std::move(action));
    if (log)
        log->Add("notice window:" + notice);
}
