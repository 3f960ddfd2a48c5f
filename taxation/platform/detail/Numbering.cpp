#include <taxation/platform/Record.h>
#include <taxation/platform/Transaction.h>
#include <taxation/platform/detail/Numbering.h>

namespace Dovu::Platform::Detail {
namespace {

using namespace DataAccess::TaxationData;

#define NUMBER_SERIES_KEY(COLUMN) COLUMN(std::string, Series)
#define NUMBER_SERIES_COLUMNS(COLUMN) COLUMN(long, LastNumber)

class CNumberSeriesDAO final : public CDOVUBaseDAO {
    DOVU_KEY(CNumberSeriesDAO, NUMBER_SERIES_KEY)
    DOVU_COLUMNS(CDOVUBaseDAO, NUMBER_SERIES_COLUMNS)
    DOVU_TABLE()
};
DOVU_DEFINE_RECORD(CNumberSeriesDAO)

}  // namespace

long SaveNumbered(const char* series, const std::function<bool(long number)>& write) {
    CNumberSeriesDAO counter;
    counter.SetSeries(series);
    const bool saved = Save([&] {
        counter.Read();
        counter.SetLastNumber(counter.GetLastNumber() + 1);
        return counter.Update() && write(counter.GetLastNumber());
    });
    return saved ? counter.GetLastNumber() : 0;
}

}  // namespace Dovu::Platform::Detail
