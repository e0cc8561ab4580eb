// The game library needs one translation unit until its first classes land.
namespace Quillbeck
{
}
