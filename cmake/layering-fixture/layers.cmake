# Layers for the test of CheckLayers.cmake: high above mid above low, and
# group, a layer without a folder that gathers low and mid for top.
set(TINTWELL_LAYERS "low|low|" "mid|mid|low" "high|high|mid,ZLIB::ZLIB" "group||low,mid"
                    "top|top|group" "testsupport|testsupport|low")
