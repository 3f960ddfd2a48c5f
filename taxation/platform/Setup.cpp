#include <taxation/platform/Postings.h>
#include <taxation/platform/Setup.h>
#include <taxation/platform/Transaction.h>
#include <taxation/platform/detail/AccountPropertyFiles.h>
#include <taxation/platform/detail/Numbering.h>
#include <taxation/platform/detail/UsageFiles.h>
#include <taxation/platform/records/BusinessRecords.h>
#include <taxation/platform/records/InvolvementRecords.h>
#include <taxation/platform/records/PostingEntryRecords.h>

#include <functional>

namespace Dovu::Platform {
namespace {

using namespace DataAccess::TaxationData;

/// Enters a client under a new internal id, together with the records that `addRecords` writes for it.
KOMA_INT_REF AddClient(int kind, const std::function<bool(long internalId)>& addRecords) {
    const long internalId = Detail::SaveNumbered("client", [&](long number) {
        CClientIDBaseDAO identity;
        identity.SetInternal_id(number);
        identity.SetRecord_type(static_cast<signed char>(kind));
        identity.SetVisible_id(std::to_string(number));
        return identity.Update() && addRecords(number);
    });
    return internalId != 0 ? KOMA_INT_REF(kind, internalId) : KOMA_INT_REF();
}

bool AddChart(long internalId, const std::string& chartName) {
    if (chartName.empty()) return true;
    CClientChartDAO chart;
    chart.SetInternal_id(internalId);
    chart.SetChartName(chartName);
    return chart.Update();
}

/// A client that has no posting code for the chart gets its internal id as one.
bool AddBusinessTaxEntry(long internalId, const std::string& chart, long number) {
    CClientChartPostingCodeBaseDAO code;
    code.SetChartName(chart);
    code.SetBus_recno(internalId);
    if (!code.Read()) code.SetPost_file(std::to_string(internalId));

    CBusinessTaxPostingBaseDAO entry;
    entry.SetChartName(chart);
    entry.SetPostingCode(code.GetPost_file());
    entry.SetRecord_type(CBusinessTaxPostingBaseDAO::kEntryRecordType);
    entry.SetSerial_no(number);
    entry.SetEntry_no(number);
    return code.Update() && entry.Update();
}

long AddNewPostingEntry(long internalId, long periodRecNo) {
    return Detail::SaveNumbered("posting entry", [&](long number) {
        CPeriodPostingEntryDAO record;
        record.SetClient(internalId);
        record.SetPeriod_recno(periodRecNo);
        record.SetEntry_no(number);
        const std::optional<std::string> chart = ChartIdOf(internalId);
        return record.Update() && (!chart || AddBusinessTaxEntry(internalId, *chart, number));
    });
}

bool ListClient(const FileLayout& layout, const KOMA_INT_REF& client) {
    if (client.InternalId() == 0) return false;
    return Save([&] {
        RecordFile file(layout, "Setup", RecordFile::IfMissing::Create);
        file.SetKey(static_cast<std::int32_t>(client.InternalId()));
        return file.Put(&kEndOfFields);
    });
}

}  // namespace

KOMA_INT_REF AddBusiness(const NewBusiness& business) {
    return AddClient(ClientKind::Business, [&](long internalId) {
        CBusinessBaseDAO record;
        record.SetBusiness_no(internalId);
        record.SetName(business.name);
        record.SetBus_type(business.companyType);
        record.SetBus_base(business.base);
        record.SetDate_trade_begun(business.tradeBegun);
        record.SetDate_trade_ended(business.tradeEnded);

        CBusinessInfo_bus_miscDAO details;
        details.SetBus_recno(internalId);
        details.SetDate_incorporated(business.incorporated);

        return record.Update() && details.Update() && AddChart(internalId, business.chart);
    });
}

KOMA_INT_REF AddPerson(const NewPerson& person) {
    return AddClient(ClientKind::Person, [&](long internalId) {
        CPersonnelBaseDAO record;
        record.SetPersonnel_no(internalId);
        record.SetTitle(person.title);
        record.SetInitials(person.initials);
        record.SetForenames(person.forenames);
        record.SetSurname(person.surname);
        return record.Update();
    });
}

KOMA_INT_REF AddTrust(const std::string& name) {
    return AddClient(ClientKind::Trust, [&](long internalId) {
        CBusinessBaseDAO record;
        record.SetBusiness_no(internalId);
        record.SetName(name);
        return record.Update();
    });
}

long AddInvolvement(const NewInvolvement& involvement) {
    if (involvement.business.InternalId() == 0) return 0;
    return Detail::SaveNumbered("involvement", [&](long number) {
        CInvolvements_DefaultDAO record;
        record.SetBusiness(involvement.business);
        record.SetType(involvement.type);
        record.SetInvolvement_no(number);
        record.SetInvolved(involvement.involved);
        record.SetDate_started(involvement.started);
        record.SetEND_DATE(involvement.ended);
        record.SetAC_ORDER(involvement.acOrder);
        return record.Update();
    });
}

bool AddAccountProperty(const NewAccountProperty& property) {
    if (property.level == PropertyLevel::Client && property.client.InternalId() == 0) return false;
    return Save([&] {
        Detail::AccountPropertyFiles files(property.chart, property.client, property.account, "Setup",
                                           RecordFile::IfMissing::Create);
        return files.Put(property.level, property.word);
    });
}

long AddAccountPeriod(const KOMA_INT_REF& client, long endDate, int periodType) {
    if (client.InternalId() == 0 || endDate <= 0) return 0;
    return Detail::SaveNumbered("period", [&](long number) {
        CAccountPeriodDAO period;
        period.SetClient(client.InternalId());
        period.SetEnd_date(endDate);
        period.SetPeriod_recno(number);
        period.SetPeriod_type(periodType);
        return period.Update();
    });
}

long AddPostingEntry(const KOMA_INT_REF& client, long periodRecNo) {
    if (client.InternalId() == 0 || periodRecNo == 0) return 0;
    long number = 0;
    const bool saved = Save([&] {
        number = ap_get_posting_entry(client.InternalId(), periodRecNo);
        if (number == 0) number = AddNewPostingEntry(client.InternalId(), periodRecNo);
        return true;
    });
    return saved ? number : 0;
}

bool AddPackageClient(const KOMA_INT_REF& company) {
    return ListClient(Detail::PackageFile(), company);
}

bool AddYearFileRecord(const KOMA_INT_REF& person, long taxYear) {
    const std::optional<FileLayout> file = Detail::YearFile(taxYear);
    return file && ListClient(*file, person);
}

}  // namespace Dovu::Platform
