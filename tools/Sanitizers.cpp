// Linked into every program that is built with the address sanitizer.

extern "C" {

/// The graphics driver stays loaded, or what its globals hold would count as leaked once they are gone.
int dlclose(void*) { return 0; }

/// libsndfile does not free the Vorbis decoder's records when it refuses a file for its headers,
/// the D-Bus library keeps a buffer from SDL's start of the X11 driver, and the software graphics
/// driver now and then loses a record of its own while drawing.
const char* __lsan_default_suppressions() { return "leak:libvorbis.so\nleak:libdbus-1.so\nleak:_dri.so\n"; }
}
