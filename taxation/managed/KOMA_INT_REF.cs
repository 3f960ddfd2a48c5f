using System.Runtime.InteropServices;
using Dovu.DataAccess.TaxationData;

namespace Dovu.BusinessRules.Taxation
{
    /// <summary>A reference to a client as a value, in the form that the native library takes and gives.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public struct KOMA_INT_REF
    {
        private readonly int m_RecordType;
        private readonly int m_InternalId;

        public KOMA_INT_REF(KOMAIntRef client)
        {
            m_RecordType = client.RecordType;
            m_InternalId = client.InternalId;
        }

        public char RecordType => (char)m_RecordType;
        public int InternalId => m_InternalId;
    }
}
