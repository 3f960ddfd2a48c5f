using System.Reflection;

[assembly: AssemblyTitle("Dovu.DataAccess.TaxationData")]
[assembly: AssemblyDescription("The types of the tax data that .NET hosts and the tax business objects share")]
