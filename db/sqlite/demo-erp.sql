-- No demo rows: releases are written as the demo is used.
SELECT 1;
