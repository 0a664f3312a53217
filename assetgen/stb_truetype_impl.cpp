// The packaged stb library does not compile stb_truetype, so its implementation lives here, once.
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
