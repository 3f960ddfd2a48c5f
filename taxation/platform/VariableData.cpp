/*
 * Stores text fields in records addressed by period and field number, and delivers each as a heap
 * copy that the caller gives back.
 */
#include <taxation/platform/Record.h>
#include <taxation/platform/VariableData.h>

#include <boost/algorithm/string/case_conv.hpp>

#include <locale>
#include <string>
#include <utility>

namespace Dovu::Platform {
namespace {

using namespace DataAccess::TaxationData;

#define VARIABLE_DATA_KEY(COLUMN) \
    COLUMN(long, Period_recno)    \
    COLUMN(long, Field)

#define VARIABLE_DATA_COLUMNS(COLUMN) COLUMN(std::string, Text)

class CVariableDataDAO final : public CDOVUBaseDAO {
    DOVU_KEY(CVariableDataDAO, VARIABLE_DATA_KEY)
    DOVU_COLUMNS(CDOVUBaseDAO, VARIABLE_DATA_COLUMNS)
    DOVU_TABLE()
};
DOVU_DEFINE_RECORD(CVariableDataDAO)

CVariableDataDAO Addressed(long field, unsigned long key) {
    CVariableDataDAO record;
    record.SetPeriod_recno(static_cast<long>(key));
    record.SetField(field);
    return record;
}

}  // namespace

int vdx_data_get(int, long field, unsigned long key, int, int, FVARDATA* data, int) {
    CVariableDataDAO record = Addressed(field, key);
    if (!data || !record.Read()) return 0;

    const std::string text = record.GetText();
    // The extra byte, zeroed by `()`, ends the string: "ABC" takes four bytes. An earlier pointer
    // in `data` is overwritten without being released, so zap it first.
    data->text = new char[text.size() + 1]();
    text.copy(data->text, text.size());
    return 1;
}

int vdx_data_put_upper(int, long field, unsigned long key, const char* text, int) {
    CVariableDataDAO record = Addressed(field, key);
    // The classic locale changes only a to z, whatever the global locale is, so accented
    // Windows-1252 letters keep their case. Null is stored as empty text.
    record.SetText(boost::to_upper_copy(std::string(text ? text : ""), std::locale::classic()));
    return record.Update() ? 1 : 0;
}

void vdx_FVARDATA_zap(FVARDATA* data) {
    // Clearing the pointer lets the same `data` be zapped again without effect.
    if (data) delete[] std::exchange(data->text, nullptr);
}

}  // namespace Dovu::Platform
