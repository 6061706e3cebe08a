/*
 * Makes a random token of 32 hex digits on first need, keeps it in memory and in the data folder,
 * and passes it and incoming messages to listeners. Subscribe and Deliver write to the log at once
 * but only post the event, so listeners run when ServiceQueue next delivers.
 */
#include "engine/device/PushMessages.h"

#include "engine/device/Device.h"
#include "engine/device/EventLog.h"
#include "engine/device/ServiceQueue.h"
#include "engine/io/Files.h"

#include <random>

namespace engine {

PushMessages& PushMessages::Get()
{
    static PushMessages service;
    return service;
}

void PushMessages::Reset() { m_token.clear(); }

std::string PushMessages::Token()
{
    if (!m_token.empty())
        return m_token;
    const auto file = Device::DataFolder() / "push_token.txt";
    // A stored text of another length, say 33 characters, is ignored and a new token is written
    // over it.
    if (auto text = Files::ReadText(file); text && text->size() == 32) {
        m_token = *text;
        return m_token;
    }
    std::random_device rnd;
    static const char hex[] = "0123456789abcdef";
    for (int i = 0; i < 32; ++i)
        m_token += hex[rnd() % 16];
    Files::WriteAtomic(file, m_token);
    return m_token;
}

void PushMessages::Subscribe(const std::string& topic)
{
    // The token is never written to the log: it identifies the device.
    EventLog::Get().Record("push", "subscribe", {{"topic", topic}});
    const std::string token = Token();
    ServiceQueue::Post([this, token] { TokenReceived.Raise(token); });
}

void PushMessages::Deliver(const std::string& from, const std::string& body)
{
    EventLog::Get().Record("push", "message", {{"from", from}});
    ServiceQueue::Post([this, from, body] { MessageReceived.Raise(from, body); });
}

} // namespace engine
