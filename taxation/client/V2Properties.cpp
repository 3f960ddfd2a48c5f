/*
 * Opens the property files for the length of one read and keeps the single word that applies to
 * the account.
 */
#include <taxation/client/V2Properties.h>
#include <taxation/platform/detail/AccountPropertyFiles.h>

namespace Dovu::BusinessRules::Taxation {
namespace {

std::optional<long> WordThatApplies(Detail::AccountPropertyFiles& files) {
    // Without the client file not even the shared or the chart's entry is looked up.
    if (!files.IsClientFileOpen()) return std::nullopt;
    if (const auto own = files.Find(PropertyLevel::Client)) {
        // An own word of 0 and a chart word of 5 give 5. With no chart entry the result is 0,
        // which still counts as found.
        return *own > 0 ? *own : files.Find(PropertyLevel::Chart).value_or(0);
    }
    if (const auto shared = files.Find(PropertyLevel::AllClients)) return shared;
    return files.Find(PropertyLevel::Chart);
}

}  // namespace

counted_ptr<CV2Properties> CV2Properties::Create(const std::string& chart, const KOMA_INT_REF& client,
                                                 const DOVU_ACCOUNT& account) {
    return counted_ptr(new CV2Properties(chart, client, account));
}

bool CV2Properties::Populate() {
    Detail::AccountPropertyFiles files(m_chart, m_client, m_account, "V2Properties", RecordFile::IfMissing::StayClosed);
    m_word = WordThatApplies(files);
    return true;
}

}  // namespace Dovu::BusinessRules::Taxation
