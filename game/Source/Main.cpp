// Placeholder entry point until the application shell lands.
#include "Base/Log.h"

int main()
{
    BRANTLE_LOG("Quillbeck\n");
    return 0;
}
