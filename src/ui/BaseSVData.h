#pragma once
// One row of a recycling list: its place (set by the controller) and its
// height in canvas units. A row type either sets the height when it is built
// or overrides height() with a constant.
class BaseSVData {
  public:
    virtual ~BaseSVData() = default;

    int index = 0;        // position in the list
    float distToTop = 0;  // sum of the heights of the rows above

    virtual float height() const { return height_; }
    virtual void SetHeight(float h) { height_ = h; }

  private:
    float height_ = 0;
};
