// The belt's pictures come as one horizontal image per list; the turned and
// mirrored copies for the other orientations are made here, once, and
// appended to the list, so that later belts of the department find them.
//
// Orientation index (the parts' image index): 0 horizontal, 1 horizontal
// reversed, 2 vertical, 3 vertical reversed. A horizontal belt runs right, a
// vertical one down; reversed runs the other way. Vertical pictures are the
// horizontal one turned 90 degrees clockwise (the belt's end comes to the
// bottom), vertical reversed turned 270 degrees (the end at the top).
//
// UI thread. A missing list is logged and gives null; callers then draw
// nothing.
#pragma once

namespace Brantle::Graphics
{
class Image;
class ImageList;
} // namespace Brantle::Graphics

namespace Quillbeck::ConveyerImages
{
int Orientation(bool vertical, bool reversed);

// The image list resource of that name, or null (logged).
Brantle::Graphics::ImageList* Find(const char* name);

// Appends, for the first setSize images of list: their mirrored copies (when
// mirrored is set), then the same images turned 90 degrees, then turned 270
// degrees. With setSize 3: images 3..5 mirrored, 6..8 turned 90, 9..11 turned
// 270, so image s + 3 * o is state s in orientation o. Does nothing for a null
// list or one with fewer than setSize images.
void AddTurnedCopies(Brantle::Graphics::ImageList* list, int setSize, bool mirrored);

// Image index of list, or null when there is none.
Brantle::Graphics::Image* ImageAt(const Brantle::Graphics::ImageList* list, int index);

// The picture of a belt part that comes as a single image (the start cover,
// the end rim) in that orientation; its turned and mirrored copies are made
// on first use. Null when the list is missing.
Brantle::Graphics::Image* OrientedImage(const char* name, bool vertical, bool reversed);
} // namespace Quillbeck::ConveyerImages
