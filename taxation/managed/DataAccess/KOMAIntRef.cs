namespace Dovu.DataAccess.TaxationData
{
    /// <summary>A reference to a client.</summary>
    public class KOMAIntRef
    {
        public KOMAIntRef() { }

        public KOMAIntRef(char recordType, int internalId)
        {
            RecordType = recordType;
            InternalId = internalId;
        }

        /// <summary>A code and not a digit: <c>(char)1</c> is a person, 2 a business and 5 a trust.</summary>
        public char RecordType { get; set; }

        public int InternalId { get; set; }
    }
}
