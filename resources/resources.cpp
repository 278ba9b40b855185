// The resources of this library are registered by the objects that Qt's
// resource compiler adds to it; this file only gives the library a body.
namespace kinloom
{
int resourcesAnchor()
{
    return 0;
}
}
