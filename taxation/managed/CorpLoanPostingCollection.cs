using System.Collections.Generic;

namespace Dovu.BusinessRules.Taxation.ManagedWrapper
{
    /// <summary>The postings of one director in a CTAP.</summary>
    public class CCorpLoanPostingCollection : List<CCorpLoanPosting> { }
}
