/*
 * Gathers the twelve separately stored text lines into one list, so that the test for text covers
 * exactly the lines that callers are given.
 */
#include <taxation/partnership/ForeignAdditionalInformation.h>

#include <algorithm>

namespace Dovu::BusinessRules::Taxation {

std::list<std::string> CForeignAdditionalInformation::GetAdditionalInfo() const {
    return {m_AdditionalInfo1, m_AdditionalInfo2,  m_AdditionalInfo3,  m_AdditionalInfo4,
            m_AdditionalInfo5, m_AdditionalInfo6,  m_AdditionalInfo7,  m_AdditionalInfo8,
            m_AdditionalInfo9, m_AdditionalInfo10, m_AdditionalInfo11, m_AdditionalInfo12};
}

// A line that holds a single space counts as text, because only its length is tested.
bool CForeignAdditionalInformation::HasAdditionalInfoText() const {
    return std::ranges::any_of(GetAdditionalInfo(), [](const std::string& line) { return !line.empty(); });
}

}  // namespace Dovu::BusinessRules::Taxation
