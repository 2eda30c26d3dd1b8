/*
 * Gathers what support needs to know about a player and gets it to them, by mail or by a posted
 * form. SaveLogToFile writes the support file, and both SendMail and FeedbackDiscord then pick it
 * up from the data folder, so it has to run before either of them. A post that fails falls back to
 * the mail with the same file. The review calls also form a pair: RateUs does nothing until
 * RequestReviewInfo has had a good reply. The rest are small helpers for the privacy policy, URLs
 * and version numbers.
 */
#include "core/services/services_controller.h"

#include "core/config/keys.h"
#include "core/player/counts.h"
#include "core/player/player_secret.h"
#include "core/services/modules/save_log.h"
#include "core/services/service_data.h"
#include "core/storage/json_service.h"
#include "core/text/parse.h"
#include "platform/crypto.h"
#include "platform/desktop.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/http/http.h"
#include "platform/sdk/attribution_sdk.h"
#include "platform/sdk/mail_composer.h"
#include "platform/sdk/review_sdk.h"
#include "services/ab_test/ab_test_controller.h"

namespace Vexlo
{
namespace
{

using namespace Platform;

constexpr const char* kSupportFile = "log.txt";

std::filesystem::path DataFile(std::string_view name)
{
    return Application::dataFolder() / name;
}

// The maker's support tools read exactly this form; the leading digit is its version.
std::string Enciphered(const std::string& json)
{
    // The digit stands outside the Base64 text, so a reader must take off one character before
    // decoding.
    return "2" + Crypto::ToBase64(Crypto::EncryptAesEcb(json, keys().supportFileKey));
}

// Turns each pair into an object of its own: "Platform" with "Android" becomes {"name":
// "Platform", "value": "Android"}.
Json FieldGroup(const HttpFields& fields)
{
    Json list = Json::Array();
    for (const auto& [name, value] : fields)
        list.Append(Json::Object{{"name", name}, {"value", value}});
    return Json::Object{{"color", "5814783"}, {"fields", list}};
}

std::string FeedbackMessage(ServicesController& hub, const std::string& email, const std::string& content)
{
    const auto* abTests = Controllers::Get<ABTestController>();
    // Without an attribution the default one is used, so the message keeps the same three groups
    // either way.
    const Attribution origin = AttributionSdk::Get().attribution().value_or(Attribution());
    const Json::Array groups{
        FieldGroup({{"Email", email},
                    {"Platform", "Android"},
                    {"App Version", Application::version()},
                    {"AB Version", abTests ? abTests->CurAbTestDate : ""}}),
        FieldGroup({{"IDFA", hub.UserIDFA()},
                    {"IDFV", ""},
                    {"Adjust ID", AttributionSdk::Get().deviceId()},
                    {"Pseudo UID", hub.serviceData().firebasePseudoId.value_or("")}}),
        FieldGroup({{"Network", origin.network}, {"Campaign", origin.campaign}, {"Creative", origin.creative}}),
    };
    return Json(Json::Object{{"content", content}, {"embeds", groups}}).Dump();
}

// A file that cannot be read becomes an empty section, so the other sections of the form still go
// out.
HttpFormPart FileSection(std::string sectionName, std::string fileName)
{
    return {std::move(sectionName), ReadFile(DataFile(fileName)).value_or(""), fileName};
}

} // namespace

// A write that fails with a system error is only logged, and the callers carry on with whatever
// file is there. The texts are built before the try block, so an error in serialising or
// enciphering reaches the caller instead.
void ServicesController::SaveLogToFile()
{
    // Without a log module an empty list is written. The log is taken here, so the two lines
    // logged after the write are not in this file.
    const std::string log = Json().ToJson(m_SaveLog ? m_SaveLog->GetLog() : std::vector<Logs>());
    const std::string player = Enciphered(Json().ToJson(playerData()));
    const std::string service = Enciphered(Json().ToJson(serviceData()));
    try
    {
        WritePrivateFile(DataFile(kSupportFile),
                         fmt::format("\n\nPlayerData:\n{}\n\nServiceData:\n{}\n\nOS Version:\n{}IDFA:{}\n\nLog:\n{}",
                                     player, service, Device::operatingSystem(), m_UserIDFA, log));
        Log::Info("serviceDataEncrypt:\n{}", service);
        Log::Info("playerDataEncrypt:\n{}", player);
    }
    catch (const std::system_error&)
    {
        Log::Warning("Log file is in use");
    }
}

// Attaches the support file by its path and does not write it, so the caller runs SaveLogToFile
// first.
void ServicesController::SendMail(std::string_view contentFeedback)
{
    const std::string& product = Application::productName();
    const Mail mail{
        .to = config.emailSupport,
        .subject = product + (Application::isAndroid() ? " Android Support" : " IOS Support"),
        .body = fmt::format("{} version: {}\n\nHello, \n{}", product, Application::version(), contentFeedback),
        .attachment = DataFile(kSupportFile),
        .annotation = "Support",
    };
    Log::Info("message SendEmail: {}", mail.body);
    MailComposer::Get().Compose(mail);
}

void ServicesController::SendEmail()
{
    SaveLogToFile();
    // With no feedback text the body ends right after the greeting.
    SendMail("");
}

void ServicesController::FeedbackDiscord(const std::string& email, const std::string& contentFeedback)
{
    SaveLogToFile();
    const std::vector<HttpFormPart> form{{"payload_json", FeedbackMessage(*this, email, contentFeedback)},
                                         FileSection("Log file", kSupportFile),
                                         FileSection("PlayerData file", "playerData.txt"),
                                         FileSection("ServiceData file", "serviceData.txt")};
    // The text is captured by copy, because the reply may come after the caller's string is gone.
    // Returning on success keeps the mail for failures only; that mail carries the feedback text
    // but not the email argument.
    const auto onReply = [this, contentFeedback](const HttpResponse& reply) {
        if (reply.isOk())
            return Log::Info("Received: {}", reply.body);
        Log::Info("Error While Sending: {}", reply.error);
        SendMail(contentFeedback);
    };
    Http::Send(HttpRequest::PostMultipart(config.discordWebhook, form), Listener<const HttpResponse&>(this, onReply));
}

void ServicesController::RequestReviewInfo()
{
    ReviewSdk::Get().RequestReviewInfo(Listener<const SdkError&>(this, [this](const SdkError& error) {
        // Each reply sets the flag anew, so a later failure closes RateUs again after an earlier
        // success.
        m_HasReviewInfo = !error;
        if (error)
            Log::Error("request review info error:{}", *error);
    }));
}

void ServicesController::RateUs()
{
    Log::Warning("rate us");
    if (!m_HasReviewInfo)
        return;
    ReviewSdk::Get().LaunchReviewFlow([](const SdkError& error) {
        if (error)
            Log::Error("launch review error:{}", *error);
    });
}

bool ServicesController::HasPrivacyPolicy() const
{
    return !IsBlank(config.privacyPolicy);
}

void ServicesController::OpenPrivacyPolicyURL() const
{
    if (HasPrivacyPolicy())
        Desktop::OpenUrl(config.privacyPolicy);
}

// The target is only tested and is not handed to the action, which must capture whatever it needs.
void ServicesController::DoActionIfNotNull(const void* target, const Callback& action)
{
    if (target)
        SafeInvoke(action);
}

std::string ServicesController::MyEscapeURL(std::string_view url)
{
    return PercentEncode(url);
}

// Packs the first two parts of a version into one number that can be compared: "12.4.1" gives 12 *
// 1000 + 4 = 12004, and the third part is ignored. The order holds as long as the minor part stays
// below 1000. It throws std::invalid_argument if either part fails to parse.
int ServicesController::GetIntDeviceVerion(std::string_view version)
{
    const size_t dot = version.find('.');
    // The missing dot needs its own case: npos + 1 wraps round to 0, so "13" would serve as its
    // own minor part and give 13013.
    const std::string_view rest = dot == std::string_view::npos ? "" : version.substr(dot + 1);
    const auto major = TryParse<int>(version.substr(0, dot));
    const auto minor = TryParse<int>(rest.substr(0, rest.find('.')));
    if (!major || !minor)
        throw std::invalid_argument(fmt::format("\"{}\" is not a version", version));
    // The sum is made in 64 bits because a large major part would overflow an int: 3000000 * 1000
    // is already 3000000000.
    return Saturated(std::int64_t{*major} * 1000 + *minor);
}

} // namespace Vexlo
