// stb_image's implementation, for the naive comparison rows only (built without warnings: the
// header is not ours).
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_JPEG
#include <stb/stb_image.h>
