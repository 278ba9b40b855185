#pragma once

class KLImageView;

// What an image view tells its delegate; both operations are optional.
class KLImageViewDelegate
{
public:
    virtual ~KLImageViewDelegate() = default;
    virtual void didClickInImageView(KLImageView *view) { (void)view; }
    virtual void didDoubleClick(KLImageView *view) { (void)view; }
};
