#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <map>

#include "FakeDesktop.h"
#include "forms/frmShare.h"
#include "share/ShareQueue.h"
#include "share/Webhook.h"

namespace rollkin::test {
namespace {

// Time stands still until the test moves it to the next wake-up.
struct FakeClock : Clock {
    Millis now = 0;
    Millis at = -1;
    std::function<void()> wake;
    Millis Now() const override { return now; }
    void WakeAt(Millis when, std::function<void()> w) override { at = when, wake = std::move(w); }
};

// Answers each post with the next scripted answer, when the test lets it.
struct FakeTransport : Transport {
    std::function<void(const Answer&)> pending;
    QStringList posts;  // "a@1500": the message's content and the time it was posted
    const FakeClock* clock = nullptr;
    void Post(const QByteArray& body, std::function<void(const Answer&)> answered) override {
        const QString content = QJsonDocument::fromJson(body).object().value("content").toString();
        posts << QStringLiteral("%1@%2").arg(content).arg(clock->now);
        pending = std::move(answered);
    }
};

Answer A(int status, QByteArray body = {}, QByteArray retryAfter = {}, QByteArray remaining = {},
         QByteArray resetAfter = {}) {
    return {status,
            {},
            std::move(body),
            std::move(retryAfter),
            std::move(remaining),
            std::move(resetAfter)};
}

// Three throws a, b, c at once; the webhook answers as scripted.
TEST(ShareQueue, KeepsTheOrderAndPacesByTheAnswers) {
    struct Row {
        const char* what;
        std::vector<Answer> answers;
        const char* posts;
        const char* states;  // S sent, N not sent, per throw
        int stops;
    };
    const Answer ok = A(204);
    const Row rows[] = {
        {"all taken", {ok, ok, ok}, "a@0 b@0 c@0", "SSS", 0},
        {"429, retry_after",
         {A(429, R"({"retry_after": 1.5})"), ok, ok, ok},
         "a@0 a@1500 b@1500 c@1500",
         "SSS",
         0},
        {"429, Retry-After", {A(429, {}, "2"), ok, ok, ok}, "a@0 a@2000 b@2000 c@2000", "SSS", 0},
        {"limit used up",
         {A(204, {}, {}, "0", "0.5"), A(204, {}, {}, "0", "0.25"), ok},
         "a@0 b@500 c@750",
         "SSS",
         0},
        {"limit left", {A(204, {}, {}, "3", "9"), ok, ok}, "a@0 b@0 c@0", "SSS", 0},
        {"404", {A(404)}, "a@0", "NNN", 1},
        {"no answer",
         {A(0), A(0), A(0), A(0), ok, ok},
         "a@0 a@1000 a@3000 a@7000 b@7000 c@7000",
         "NSS",
         0},
        {"503, then taken", {A(503), ok, ok, ok}, "a@0 a@1000 b@1000 c@1000", "SSS", 0},
        {"a redirect", {A(301), ok, ok}, "a@0 b@0 c@0", "NSS", 0},
    };
    for (const Row& row : rows) {
        FakeClock clock;
        FakeTransport transport;
        transport.clock = &clock;
        std::map<std::uint64_t, ShareQueue::State> states;
        int stops = 0;
        ShareQueue queue(
            clock, transport,
            [&](std::uint64_t tag, ShareQueue::State state, const QString&) {
                states[tag] = state;
            },
            [&](const QString& message) {
                ++stops;
                EXPECT_TRUE(message.contains("404")) << message.toStdString();
            });
        for (const char* c : {"a", "b", "c"})
            queue.Add(WebhookMessage(c), static_cast<std::uint64_t>(*c));
        EXPECT_TRUE(transport.posts.isEmpty()) << row.what;  // never within the throw
        for (const Answer& answer : row.answers) {
            while (!transport.pending && clock.wake) {
                clock.now = std::max(clock.now, clock.at);
                std::exchange(clock.wake, nullptr)();
            }
            ASSERT_TRUE(transport.pending) << row.what;
            std::exchange(transport.pending, nullptr)(answer);
        }
        EXPECT_FALSE(transport.pending) << row.what;
        EXPECT_EQ(transport.posts.join(' ').toStdString(), row.posts) << row.what;
        std::string got;
        for (const auto& [tag, state] : states)
            got += state == ShareQueue::State::Sent      ? 'S'
                   : state == ShareQueue::State::NotSent ? 'N'
                                                         : 'W';
        EXPECT_EQ(got, row.states) << row.what;
        EXPECT_EQ(stops, row.stops) << row.what;
    }
}

TEST(ShareQueue, TheMessageNamesThePlayerMentionsNobodyAndIsCutAt2000) {
    EXPECT_EQ(WebhookMessage(ShareContent(" Rogue ", "d20+7: 14 + 7 = 21")),
              R"({"allowed_mentions":{"parse":[]},"content":"Rogue: d20+7: 14 + 7 = 21",)"
              R"("username":"Dice Rollkin"})");
    EXPECT_EQ(ShareContent("", "@everyone"), "@everyone");
    const QString cut = ShareContent("Rogue", QString(2100, 'x'));
    EXPECT_EQ(cut.size(), 2000);
    EXPECT_EQ(cut.left(8), "Rogue: x");
    EXPECT_EQ(cut.right(4), "x...");
    EXPECT_EQ(ShareContent("R", QString(1997, 'x')).size(), 2000);  // just fits: whole
    EXPECT_FALSE(ShareContent("R", QString(1997, 'x')).endsWith("..."));
}

TEST(ShareQueue, OnlyHttpsOrLoopbackHttpAddressesAreTaken) {
    const std::pair<const char*, bool> rows[] = {
        {"https://discord.com/api/webhooks/1/abc", true},
        {"http://127.0.0.1:8080/hook", true},
        {"http://127.3.4.5/hook", true},
        {"http://[::1]:9/hook", true},
        {"http://localhost/hook", true},
        {"http://discord.com/api/webhooks/1/abc", false},
        {"http://128.0.0.1/hook", false},
        {"http://localhost.example.com/hook", false},
        {"https://user:secret@discord.com/hook", false},
        {"ftp://127.0.0.1/hook", false},
        {"file:///etc/passwd", false},
        {"discord.com/api/webhooks", false},
        {"", false},
    };
    for (const auto& [url, taken] : rows)
        EXPECT_EQ(!WebhookUrl::Refusal(url), taken) << url;
    EXPECT_EQ(WebhookUrl::Masked("https://discord.com/api/webhooks/1/secret"),
              "https://discord.com/…");
}

TEST(ShareWindow, ARefusedAddressIsSaidAndNotTakenAndTheSecretIsMaskedUnlessEdited) {
    FakeDesktop desktop;
    frmShare window(desktop);
    QWidget strip;
    QSignalSpy changed(&window, &frmShare::Changed);
    ShareSettings settings;
    settings.webhook = "http://discord.com/api/webhooks/1/secret";
    window.Open(strip, settings);
    EXPECT_EQ(window.txtWebhook->echoMode(), QLineEdit::Password);
    window.cmdOK->click();
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(window.lblError->text().startsWith("Only https://"))
        << window.lblError->text().toStdString();
    window.txtWebhook->setText("https://discord.com/api/webhooks/1/secret");
    window.txtName->setText("Rogue");
    window.optChosen->setChecked(true);
    window.cmdOK->click();
    ASSERT_EQ(changed.count(), 1);
    const auto taken = changed[0][0].value<ShareSettings>();
    EXPECT_EQ(ShareSettings::FromMap(taken.ToMap()), taken);
    EXPECT_EQ(taken.ToMap().value("what"), "chosen");
    EXPECT_FALSE(taken.Wants(ThrowSource::DiceButton));
    EXPECT_TRUE(taken.Wants(ThrowSource::SavedRoll));
}

}  // namespace
}  // namespace rollkin::test
