# Two layers, high above low, for the test of CheckLayers.cmake.
set(TINTWELL_LAYERS "low|low|" "high|high|low,ZLIB::ZLIB" "testsupport|testsupport|low")
